// The half of file_util.h that changes files; file_lookup.cpp has the half that finds them.
#include "clib/file/file_cache.h"
#include "clib/file/file_content.h"
#include "clib/file/file_util.h"
#include "clib/io/stdio_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace clib::file_util
{
namespace
{

constexpr mode_t directory_mode = 0777;
constexpr mode_t file_mode = 0660;

string full_path(std::string_view path, bool raw)
{
    return raw ? string{until_zero(path)} : get_write_path(path);
}

bool is_directory(const string& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// Writers of one path share its temporary file, so they take turns. Never destroyed: settings are still saved while
/// the process ends.
std::mutex& writers_lock(std::string_view path)
{
    static auto& locks = *new std::array<std::mutex, 16>;
    return locks[math::hash_value(path) % locks.size()];
}

bool write_synced(const string& path, byte_span bytes)
{
    const stdio_file file = open_stdio(path.c_str(), "wb");
    if (!file)
        return false;
    fchmod(fileno(file.get()), file_mode); // some kinds of external storage have no modes
    return write_data(bytes, file.get()) == bytes.size() && std::fflush(file.get()) == 0 &&
           fsync(fileno(file.get())) == 0;
}

} // namespace

bool _mkdir_ex(std::string_view path)
{
    const string directory{path};
    const bool made = mkdir(directory.c_str(), directory_mode) == 0;
    clear_cache(directory, true);
    clear_cache(directory + '/', true);
    return made;
}

bool mkdir_ex(std::string_view path, bool raw)
{
    const string directory = full_path(path, raw);
    if (is_directory(directory))
        return true;

    // Failures on the way show at the end; another thread may be making the same directories.
    const bool has_drive = directory.size() > 3 && directory.compare(1, 2, ":\\") == 0;
    for (std::size_t end = has_drive ? 2 : 0; end != string::npos;)
    {
        end = directory.find_first_of("/\\", end + 1);
        if (const string prefix = directory.substr(0, end); !is_directory(prefix))
            _mkdir_ex(prefix);
    }
    return is_directory(directory);
}

bool mkfiledir(std::string_view path, bool raw, char separator)
{
    const string file = full_path(path, raw);
    const std::size_t end = file.rfind(separator);
    return end == string::npos || end == 0 || mkdir_ex(file.substr(0, end), true);
}

bool remove_folder(std::string_view directory, bool recursive)
{
    namespace fs = std::filesystem;
    const fs::path path{until_zero(directory)};
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(path, error)))
        return false;
    if (recursive)
        fs::remove_all(path, error);
    else
        fs::remove(path, error);
    file_cache_manager::get_instance().clear_all();
    return !error;
}

bool fremove(std::string_view path, bool raw)
{
    const bool removed = std::remove(full_path(path, raw).c_str()) == 0;
    clear_cache(path, raw);
    return removed;
}

bool frename(std::string_view from, std::string_view to)
{
    const string source = get_write_path(from);
    const bool renamed = file_cache_manager::_fsize(source) != absent && mkfiledir(to, false) &&
                         std::rename(source.c_str(), get_write_path(to).c_str()) == 0;
    clear_cache(from, false);
    clear_cache(to, false);
    return renamed;
}

bool fmove(std::string_view from, std::string_view to)
{
    return frename(from, to);
}

bool fcopy(std::string_view from, std::string_view to)
{
    const file_content source = file_content::load(from);
    return source && source.layer() != file_layer::pack && replace_file(to, false, source.bytes());
}

bool replace_file(std::string_view path, bool raw, byte_span bytes)
{
    const string target = full_path(path, raw);
    if (target.empty() || !mkfiledir(target, true))
        return false;

    const string temporary = target + ".tmp";
    const std::scoped_lock turn{writers_lock(target)};
    const bool replaced = write_synced(temporary, bytes) && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!replaced)
        unlink(temporary.c_str());
    clear_cache(target, true);
    return replaced;
}

std::size_t write_data(std::string_view path, byte_span bytes, bool raw)
{
    return !bytes.empty() && replace_file(path, raw, bytes) ? bytes.size() : 0;
}

std::size_t write_data(byte_span bytes, std::FILE* stream)
{
    return stream && !bytes.empty() ? std::fwrite(bytes.data(), 1, bytes.size(), stream) : 0;
}

} // namespace clib::file_util
