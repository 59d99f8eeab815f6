/*
 * Makes files and the file system available to Lua as the module "gfile". Path functions such as
 * copying, removing and finding sizes are bound almost directly to `file_util`, while open files
 * are `file` objects with typed reads and writes. `create`, `read_buff` and `list_file` handle the
 * Lua stack themselves, because they push an object, may give no result, or build a table.
 */
#include "app/modules/modules.h"
#include "bind/module.h"
#include "clib/file/file.h"

namespace
{

using bind::text_or_skip;
using clib::file;
namespace file_util = clib::file_util;

/// Scripts know "absent" as the largest unsigned 32-bit number.
std::uint32_t size_of(const char* name)
{
    // Without a name the answer is "absent" at once, and the file system is not asked.
    return static_cast<std::uint32_t>(name ? file_util::fsize(name, false) : file_util::absent);
}

int create(lua_State* L)
{
    bind::push_new<file>(L);
    return 1;
}

int read_buff(lua_State* L)
{
    file* const source = bind::to_object<file>(L, 1).value_or(nullptr);
    // A second argument that is missing or no number is read by Lua as 0, so the file is then
    // asked for 0 bytes.
    const clib::ref<clib::sbuff> buffer =
        source ? source->read_buff(clib::saturate<std::int32_t>(lua_tonumber(L, 2))) : nullptr;
    // Covers both a first argument that is no file and a read that gave no buffer: the script gets
    // no result, which it sees as nil when it assigns it.
    if (!buffer)
        return 0;
    bind::push(L, buffer);
    return 1;
}

int list_file(lua_State* L)
{
    const char* const name = lua_tostring(L, 1);
    // A name that is neither a string nor a number gives no result at all, which a script can tell
    // from the empty table of a folder without entries.
    if (!name)
        return 0;
    // Only a real boolean overrides the default; nil, a missing argument or a number does not. A
    // call with just a name therefore lists folders, not files, without recursion and below the
    // write root.
    const auto flag = [L](int index, bool fallback)
    { return lua_isboolean(L, index) ? lua_toboolean(L, index) != 0 : fallback; };
    const bool files = flag(2, false);
    const bool recursive = flag(3, false);
    const bool in_write_root = flag(4, true);

    const clib::string folder = in_write_root ? file_util::get_write_path(name) : file_util::get_res_path(name);
    clib::list<clib::string> paths;
    // The recursive flag takes part only in listing folders; the file listing does not receive it.
    if (files)
        file_util::list_file(folder, paths);
    else
        file_util::list_folder(folder, paths, recursive);

    lua_newtable(L);
    int count = 0;
    for (const clib::string& path : paths)
    {
        // Cuts the folder off by its length, which relies on each listed path starting with
        // `folder`. For "/w/ui" and "/w/ui/a.png" the rest is "/a.png", and dropping the slash
        // gives "a.png". If the folder already ends in a slash, nothing more is dropped.
        const char* const below = path.c_str() + folder.size();
        lua_pushstring(L, *below == '/' ? below + 1 : below);
        // Stores the pushed string in the table below it and pops it, so the table is on top again
        // for the next round. Counting before use makes the first index 1, as Lua sequences
        // expect.
        lua_rawseti(L, -2, ++count);
    }
    return 1;
}

void declare_functions(bind::module& module)
{
    using name = std::string_view;
    // The lambdas that pass a fixed false hide a parameter from scripts; here it is the `full`
    // flag that "fexist_ex" leaves open to the caller.
    module.function<[](name file) { return file_util::fexist(file, false); }, text_or_skip>("fexist");
    module.function<&size_of>("fsize");
    module.function<&file_util::get_temp_path>("get_temp_path");
    module.function<&file_util::get_res_path>("get_res_path");
    module.function<&file_util::get_write_path>("get_write_path");
    module.function<&file_util::set_temp_path>("set_temp_path");
    module.function<&file_util::set_write_path>("set_write_path");
    module.function<&file_util::set_read_path>("set_read_path");
    module.function<&file_util::fcopy, text_or_skip, text_or_skip>("fcopy");
    module.function<[](name file) { return file_util::fremove(file, false); }, text_or_skip>("fremove");
    module.function<&file_util::fmove, text_or_skip, text_or_skip>("fmove");
    module.function<&file_util::frename, text_or_skip, text_or_skip>("frename");
    module.function<[](name folder) { return file_util::mkdir_ex(folder, false); }, text_or_skip>("mkdir");
    module.function<[](name file) { return file_util::mkfiledir(file, false); }, text_or_skip>("mkfiledir");
    // With one argument the flag is true, unlike the false that the other shortened functions
    // pass. With two arguments the script chooses it.
    module.overloads<[](name path) { return file_util::remove_folder(path, true); }, &file_util::remove_folder>(
        "remove_folder", {1, 0});
    module.function<[](name path, bool full) { return file_util::fexist(path, full); }, text_or_skip, bool>(
        "fexist_ex");
}

void declare_file(bind::module& module)
{
    // `read_buff` is not among these methods: it is a native function of the module, so a script
    // calls it with the file as the first argument.
    module.type<file>("file")
        .method<&file::open>("open")
        .method<&file::open_ex1>("open_ex1")
        .method<&file::is_open>("is_open")
        .method<&file::close>("close")
        .method<&file::flush>("flush")
        .method<&file::read_bool>("read_bool")
        .method<&file::read_char>("read_char")
        .method<&file::read_uchar>("read_uchar")
        .method<&file::read_short>("read_short")
        .method<&file::read_ushort>("read_ushort")
        .method<&file::read_int>("read_int")
        .method<&file::read_uint>("read_uint")
        .method<&file::read_float>("read_float")
        .method<&file::read_double>("read_double")
        .method<&file::read_long>("read_long")
        .method<&file::read_ulong>("read_ulong")
        .method<&file::read_string>("read_string")
        .method<&file::write_bool>("write_bool")
        .method<&file::write_char>("write_char")
        .method<&file::write_uchar>("write_uchar")
        .method<&file::write_short>("write_short")
        .method<&file::write_ushort>("write_ushort")
        .method<&file::write_int>("write_int")
        .method<&file::write_uint>("write_uint")
        .method<&file::write_long>("write_long")
        .method<&file::write_ulong>("write_ulong")
        .method<&file::write_float>("write_float")
        .method<&file::write_double>("write_double")
        .method<&file::write_buff>("write_buff")
        .method<&file::write_string>("write_string")
        .collector();
}

} // namespace

int luaopen_gfile(lua_State* L)
{
    bind::module module{L, "gfile"};
    // Functions, type, constants and native functions all have to be declared before `open` at the
    // end hands the module to Lua.
    declare_functions(module);
    declare_file(module);
    // The targets are published by name, so that scripts need not repeat their numeric values.
    module.constant("open_file_target_read", clib::open_file_target_read);
    module.constant("open_file_target_db", clib::open_file_target_db);
    module.constant("open_file_target_write", clib::open_file_target_write);
    module.constant("open_file_target_all", clib::open_file_target_all);
    module.native<&create>("create");
    module.native<&read_buff>("read_buff");
    module.native<&list_file>("list_file");
    return module.open();
}
