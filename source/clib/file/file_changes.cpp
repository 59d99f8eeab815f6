// The half of file_util.h that changes files; file_lookup.cpp has the half that finds them.
#include "clib/file/file_cache.h"
#include "clib/file/file_content.h"
#include "clib/file/file_util.h"
#include "clib/io/stdio_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>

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

/// Writers of one path share its temporary file, so they take turns; writers of other paths never wait for each other.
/// Never destroyed: settings are still saved while the process ends.
class write_turn
{
public:
    /// Waits for the turn; with `wait` false, there is none unless the path is free.
    explicit write_turn(string path, bool wait = true) : path_{std::move(path)}
    {
        std::unique_lock lock{state().mutex};
        if (wait)
            state().changed.wait(lock, [&] { return !state().busy.contains(path_); });
        held_ = state().busy.insert(path_).second;
    }

    ~write_turn()
    {
        if (!held_)
            return;
        {
            const std::scoped_lock lock{state().mutex};
            state().busy.erase(path_);
        }
        state().changed.notify_all();
    }

    write_turn(const write_turn&) = delete;
    write_turn& operator=(const write_turn&) = delete;

    explicit operator bool() const { return held_; }

private:
    struct shared_state
    {
        std::mutex mutex;
        std::condition_variable changed;
        std::set<string, std::less<>> busy;
    };

    static shared_state& state()
    {
        static auto& instance = *new shared_state;
        return instance;
    }

    const string path_;
    bool held_ = false;
};

/// The folder that holds a full path.
string folder_of(const string& path)
{
    const std::size_t end = path.rfind('/');
    return end == string::npos ? string{"."} : end == 0 ? string{"/"} : path.substr(0, end);
}

/// The folders that a new name for a file at a full path changes: its own, and when that has yet to be made, each one
/// up to the first that is there already, whose new name is the folder below. Taken before the folders are made, and
/// synced once the file has its name.
class new_name
{
public:
    explicit new_name(const string& path)
    {
        for (string folder = folder_of(path);; folder = folder_of(folder))
        {
            folders_.push_back(folder);
            if (is_directory(folder) || folder_of(folder) == folder)
                return;
        }
    }

    void sync() const { std::ranges::for_each(folders_, sync_folder); }

private:
    vector<string> folders_;
};

bool write_synced(const string& path, function_ref<bool(std::FILE*)> write)
{
    const stdio_file file = open_stdio(path.c_str(), "wb");
    if (!file)
        return false;
    fchmod(fileno(file.get()), file_mode); // some kinds of external storage have no modes
    return write(file.get()) && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// Whether a name in a folder of the write root is one of the temporary files that `replace_file` makes there.
bool is_hashed_half(std::string_view name)
{
    constexpr std::size_t half_digest = 16;
    return name.size() == half_digest &&
           std::ranges::all_of(name, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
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
    const string target = get_write_path(to);
    const new_name name{target};
    const bool renamed = file_cache_manager::_fsize(source) != absent && mkfiledir(to, false) &&
                         std::rename(source.c_str(), target.c_str()) == 0;
    if (renamed)
        name.sync();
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
    return replace_file_with(path, raw, [&](std::FILE* file) { return write_data(bytes, file) == bytes.size(); });
}

bool replace_file_with(std::string_view path, bool raw, function_ref<bool(std::FILE*)> write,
                       std::string_view temporary_suffix)
{
    const string target = full_path(path, raw);
    if (target.empty())
        return false;

    const new_name name{target};
    if (!mkfiledir(target, true))
        return false;

    const string temporary = target + string{temporary_suffix};
    const write_turn turn{target};
    const bool replaced = write_synced(temporary, write) && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (replaced)
        name.sync();
    else
        unlink(temporary.c_str());
    clear_cache(target, true);
    return replaced;
}

void sync_folder(std::string_view folder)
{
    const int descriptor = open(string{until_zero(folder)}.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

void remove_unfinished_replacements()
{
    const string root = get_write_path("");
    list<string> folders;
    if (root.empty() || !list_folder(root, folders, false))
        return;

    list<string> files;
    for (const string& folder : folders)
    {
        if (is_hashed_half(std::string_view{folder}.substr(root.size())))
            list_file(folder, files);
    }
    for (const string& file : files)
    {
        if (!file.ends_with(temporary_suffix))
            continue;
        const std::string_view target = std::string_view{file}.substr(0, file.size() - temporary_suffix.size());
        if (!is_hashed_half(target.substr(target.rfind('/') + 1)))
            continue;
        if (const write_turn turn{string{target}, false}) // else a replacement is writing it
            unlink(file.c_str());
    }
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
