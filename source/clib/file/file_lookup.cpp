// The half of file_util.h that finds files; file_changes.cpp has the half that changes them.
#include "clib/file/file_cache.h"
#include "clib/file/file_util.h"

#include <boost/algorithm/string/case_conv.hpp>

#include <filesystem>

namespace clib::file_util
{
namespace
{

namespace fs = std::filesystem;

/// Links are not followed.
bool list_entries(std::string_view directory, fs::file_type wanted, bool recursive, list<string>& paths)
{
    std::error_code error;
    fs::directory_iterator entry{directory, error};
    // Only a directory that can't be opened gives false. An error later on turns the iterator into
    // the end iterator, and the paths found so far are kept.
    if (error)
        return false;
    string prefix{directory};
    if (!prefix.ends_with('/') && !prefix.ends_with('\\'))
        prefix += '/';

    for (; entry != fs::directory_iterator{}; entry.increment(error))
    {
        // A link has a type of its own here, so it matches neither files nor folders, and
        // recursion can't go round in a loop of links.
        if (entry->symlink_status(error).type() != wanted)
            continue;
        paths.push_back(prefix + entry->path().filename().c_str());
        // A folder is listed before its content. The result is ignored, so a subfolder that can't
        // be opened doesn't fail the whole listing.
        if (recursive)
            list_entries(paths.back(), wanted, true, paths);
    }
    return true;
}

} // namespace

file_location locate(std::string_view name)
{
    // One call fetches the sizes of all three layers, and the checks below set the precedence:
    // write root, read root, pack. A size of 0 is an empty file that exists, hence the comparisons
    // with >= 0.
    const _file_cache_info info = file_cache_manager::get_instance().layer_sizes(name, false);
    if (info.write_size >= 0)
        return {file_layer::write_root, info.write_size, get_write_path(name)};
    if (info.read_size >= 0)
        return {file_layer::read_root, info.read_size, get_res_path(name)};
    if (info.pack_size >= 0)
        return {file_layer::pack, info.pack_size, {}};
    return {};
}

string find_stored_name(std::string_view name)
{
    // A name that is found as given keeps its spelling. An empty name comes back empty, which is
    // also the answer for a name that isn't found.
    if (name.empty() || locate(name))
        return string{name};
    string lowered{name};
    // The classic locale changes only A to Z, whatever language the process is set to.
    // "UI/Main.png" is tried again as "ui/main.png".
    boost::algorithm::to_lower(lowered, std::locale::classic());
    // Comparing first saves a second lookup of a name that was lower case already.
    return lowered != name && locate(lowered) ? lowered : string{};
}

bool fsize(std::string_view name, std::int64_t& size, string* real_path)
{
    const file_location found = locate(name);
    // Both outputs are written even when nothing was found, so earlier values don't survive a
    // failed call.
    size = found.size;
    if (real_path)
        *real_path = found.real_path;
    return static_cast<bool>(found);
}

bool fexist(std::string_view name, string& real_path)
{
    std::int64_t size = 0;
    return fsize(name, size, &real_path);
}

void fsize(std::string_view name, std::int64_t& write_size, std::int64_t& read_size, std::int64_t& pack_size)
{
    // The cache takes the read size before the write size, the reverse of this function's order.
    // All are the same type, so the compiler wouldn't notice a mix-up.
    file_cache_manager::get_instance().fsize(name, read_size, write_size, pack_size, false);
}

void fexist(std::string_view name, bool& in_write_root, bool& in_read_root, bool& in_pack)
{
    file_cache_manager::get_instance().fexist(name, in_read_root, in_write_root, in_pack, false);
}

std::int64_t fsize(std::string_view path, bool raw)
{
    return file_cache_manager::get_instance().fsize(path, raw);
}

bool fexist(std::string_view path, bool raw)
{
    return fsize(path, raw) != absent;
}

void clear_cache(std::string_view path, bool raw)
{
    file_cache_manager& cache = file_cache_manager::get_instance();
    // One file can be cached under its logical name and under its full path. The given spelling
    // goes first, and the rest of the function works out the others.
    cache.clear_cache(path);
    if (!raw)
    {
        // A logical name may stand for a file in either root, so both full paths are dropped too.
        cache.clear_cache(get_write_path(path));
        cache.clear_cache(get_res_path(path));
        return;
    }

    // The write root may lie inside the read root, so both can apply.
    if (const string root = get_res_path(""); path.starts_with(root))
        cache.clear_cache(path.substr(root.size()));
    // Under the write root a path is made of the digits of the name's digest, split by slashes.
    // The name can't be recovered from them, but the digest can:
    // "0123456789abcdef/0123456789abcdef" without its slash is 32 digits. Any other path there
    // fails to parse and is passed over.
    if (const string root = get_write_path(""); path.starts_with(root))
    {
        string digits{path.substr(root.size())};
        std::erase(digits, '/');
        if (math::md5long digest; math::str_to_md5(digits, digest.low, digest.high))
            cache.clear_cache(digest);
    }
}

bool list_folder(std::string_view directory, list<string>& paths, bool recursive)
{
    return list_entries(directory, fs::file_type::directory, recursive, paths);
}

bool list_file(std::string_view directory, list<string>& paths)
{
    return list_entries(directory, fs::file_type::regular, false, paths);
}

std::size_t read_data(std::span<std::uint8_t> buffer, std::FILE* stream)
{
    // With items of one byte, the result counts bytes; it falls short at the end of the stream or
    // on an error.
    return stream && !buffer.empty() ? std::fread(buffer.data(), 1, buffer.size(), stream) : 0;
}

} // namespace clib::file_util
