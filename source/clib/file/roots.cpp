/*
 * Keeps the three roots behind one mutex and joins names to them. The setters share `set_root` and
 * the getters share `under`, each choosing its root by a member pointer. The write root gets the
 * name hashed by `path_md5`, the others get it as it is. `climbs_out` judges a name by its text
 * alone, without asking the disk.
 */
#include "clib/file/roots.h"

#include "clib/file/file_cache.h"

#include <algorithm>

namespace clib::file_util
{
namespace
{

/// Scripts may change a root while workers read it.
struct root_paths
{
    std::mutex mutex;
    string g_read_path_;
    string g_write_path_;
    string g_temp_path_;
};

using root_member = string root_paths::*;

root_paths& roots()
{
    static auto& instance = *new root_paths; // never destroyed: files are still saved while the process ends
    return instance;
}

void set_root(root_member root, const char* path)
{
    if (!path)
        return;
    {
        const std::scoped_lock lock{roots().mutex};
        roots().*root = path;
    }
    // Emptied after the change, since a cache emptied before it could fill again with sizes found
    // under the old root.
    file_cache_manager::get_instance().clear_all();
}

string under(root_member root, std::string_view name)
{
    const std::scoped_lock lock{roots().mutex};
    // The copy is made under the lock, as a setter may change the string right after.
    return string{roots().*root}.append(until_zero(name));
}

} // namespace

void set_read_path(const char* root)
{
    set_root(&root_paths::g_read_path_, root);
}

void set_write_path(const char* root)
{
    set_root(&root_paths::g_write_path_, root);
}

void set_temp_path(const char* root)
{
    set_root(&root_paths::g_temp_path_, root);
}

string get_write_path(std::string_view name)
{
    return under(&root_paths::g_write_path_, path_md5(name));
}

string get_res_path(std::string_view name)
{
    return under(&root_paths::g_read_path_, name);
}

string get_temp_path(std::string_view name)
{
    return under(&root_paths::g_temp_path_, name);
}

string path_md5(std::string_view name)
{
    string text;
    if (math::md5(as_bytes(until_zero(name)), text))
        text.insert(text.size() / 2, 1, '/');
    return text;
}

// Counts the depth below the root: "a/../b" goes 1, 0, 1 and stays inside, while "a/../../b"
// reaches -1. The walk ends there, because later steps can't undo having left.
bool climbs_out(std::string_view name)
{
    int depth = 0;
    for (name = until_zero(name); !name.empty() && depth >= 0;)
    {
        const std::string_view step = name.substr(0, name.find('/'));
        if (step == "..")
            --depth;
        else if (!step.empty() && step != ".")
            ++depth;
        // The last step may have no slash behind it; the minimum keeps the cut within the name.
        name.remove_prefix(std::min(step.size() + 1, name.size()));
    }
    return depth < 0;
}

} // namespace clib::file_util
