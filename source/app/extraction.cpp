#include "app/extraction.h"

#include "app/jni_bridge.h"
#include "clib/file/file_cache.h"
#include "clib/file/file_db_manager.h"
#include "clib/file/file_util.h"
#include "clib/io/stdio_file.h"
#include "clib/log/log.h"
#include "platform/assets.h"

#include <algorithm>
#include <array>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace app
{
namespace
{

constexpr std::size_t chunk_size = 4096;
constexpr float most_before_the_end = 0.9999f;

/// The resource pack travels under a picture's name, which packagers leave uncompressed.
constexpr std::string_view packaged_pack_name = "d.jpg";

/// What an asset is copied to before it takes its name. Assets may have any name, so this is not the write root's.
constexpr std::string_view partial_suffix = ".extracting";

std::vector<std::string> asset_file_list_cache;
std::int64_t asset_file_size = 0;
std::jthread extraction_thread;

std::string extracted_path(const std::string& name)
{
    return jni_get_rom_data_path() +
           std::string{name == packaged_pack_name ? clib::file_db_manager::resource_pack_name : name};
}

/// A run that was killed while it copied left a partial file, which would stay until the same asset is copied again.
/// Only the names that this extraction copies are looked for, since a game may ship any other.
void remove_partial_files()
{
    for (const std::string& name : asset_file_list_cache)
        std::remove((extracted_path(name) + std::string{partial_suffix}).c_str());
}

/// Leaves the GL thread time for the loading screen.
void pause_briefly()
{
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
}

class extraction
{
public:
    extraction(std::stop_token stop, progress_function progress) : stop_{std::move(stop)}, progress_{progress} {}

    void do_onzip_file()
    {
        bool complete = true;
        for (const std::string& name : std::exchange(asset_file_list_cache, {}))
        {
            const std::string path = extracted_path(name);
            note_folders(path);
            const bool copied = jni_read_file_from_assets(name, path);
            if (stop_.stop_requested())
                return;
            if (!copied)
                clib::log::print_error("cannot extract %s to %s", name.c_str(), path.c_str());
            complete = complete && copied;
            pause_briefly();
        }

        // Each asset is synced by now. With every folder on the way to one, a power cut cannot leave the version file
        // beside an asset that is short or missing.
        if (complete)
            std::ranges::for_each(folders_, clib::file_util::sync_folder);
        if (complete && !write_version_file())
            clib::log::print_error("cannot write the version file %s", jni_get_version_file_path().c_str());
        clib::file_cache_manager::get_instance().clear_all();
        progress_(1);
    }

private:
    /// Scripts already run meanwhile, so the file appears whole or not at all.
    bool jni_read_file_from_assets(const std::string& name, const std::string& path)
    {
        std::optional<platform::asset> asset = platform::asset_manager::get_instance().open(name);
        return asset && clib::file_util::replace_file_with(
                            path, true, [&](std::FILE* file) { return copy(*asset, file); }, partial_suffix);
    }

    static bool write_version_file()
    {
        return clib::file_util::replace_file_with(
            jni_get_version_file_path(), true, [](std::FILE*) { return true; }, partial_suffix);
    }

    /// Copying an asset syncs its folder and each folder that the copy makes. A folder that was there before, made by
    /// the Java side or by a killed run, may have a name that nothing has synced, so every folder on the way to an
    /// asset is synced once more before the version file.
    void note_folders(std::string path)
    {
        const std::size_t root_end = jni_get_rom_data_path().size();
        for (std::size_t end = path.rfind('/'); end != std::string::npos && end + 1 >= root_end; end = path.rfind('/'))
            folders_.insert(path.erase(end));
    }

    bool copy(platform::asset& asset, std::FILE* file)
    {
        std::array<char, chunk_size> chunk;
        while (!stop_.stop_requested())
        {
            const std::optional<std::size_t> count = asset.read(chunk);
            if (count == 0u)
                return true;
            if (!count || std::fwrite(chunk.data(), 1, *count, file) != *count)
                return false;
            count_bytes(*count);
            pause_briefly();
        }
        return false;
    }

    void count_bytes(std::size_t count)
    {
        cur_size_ += count;
        if (asset_file_size > 0)
            progress_(
                std::min(static_cast<float>(cur_size_) / static_cast<float>(asset_file_size), most_before_the_end));
    }

    std::stop_token stop_;
    progress_function progress_;
    std::uint64_t cur_size_ = 0;
    std::set<std::string> folders_;
};

} // namespace

void set_asset_file_size(std::int64_t bytes)
{
    asset_file_size = bytes;
}

void add_asset_file(const char* name)
{
    if (name)
        asset_file_list_cache.emplace_back(name);
}

bool jni_is_onzip_all_asset_file()
{
    return !clib::open_stdio(jni_get_version_file_path().c_str(), "rb");
}

void jni_onzip_all_asset_file(progress_function progress)
{
    if (!progress)
        return;
    stop_extraction();
    remove_partial_files();
    extraction_thread = std::jthread{[progress](std::stop_token stop) {
        extraction{std::move(stop), progress}.do_onzip_file();
    }};
}

void stop_extraction()
{
    extraction_thread = {};
}

} // namespace app
