#include "app/extraction.h"

#include "app/jni_bridge.h"
#include "clib/file/file_cache.h"
#include "clib/file/file_db_manager.h"
#include "clib/io/stdio_file.h"
#include "clib/log/log.h"
#include "platform/assets.h"

#include <algorithm>
#include <array>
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

std::vector<std::string> asset_file_list_cache;
std::int64_t asset_file_size = 0;
std::jthread extraction_thread;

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
            std::string path = jni_get_rom_data_path();
            path += name == packaged_pack_name ? clib::file_db_manager::resource_pack_name : name;
            const bool copied = jni_read_file_from_assets(name, path);
            if (stop_.stop_requested())
                return;
            if (!copied)
                clib::log::print_error("cannot extract %s to %s", name.c_str(), path.c_str());
            complete = complete && copied;
            pause_briefly();
        }

        if (complete && !clib::open_stdio(jni_get_version_file_path().c_str(), "wb"))
            clib::log::print_error("cannot write the version file %s", jni_get_version_file_path().c_str());
        clib::file_cache_manager::get_instance().clear_all();
        progress_(1);
    }

private:
    /// Scripts already run meanwhile, so the file appears whole or not at all.
    bool jni_read_file_from_assets(const std::string& name, const std::string& path)
    {
        std::optional<platform::asset> asset = platform::asset_manager::get_instance().open(name);
        if (!asset)
            return false;

        clib::file_util::mkfiledir(path, true);
        const std::string partial_path = path + ".extracting";
        const clib::stdio_file file = clib::open_stdio(partial_path.c_str(), "wb");
        if (file && copy(*asset, file.get()) && std::rename(partial_path.c_str(), path.c_str()) == 0)
            return true;
        std::remove(partial_path.c_str());
        return false;
    }

    bool copy(platform::asset& asset, std::FILE* file)
    {
        std::array<char, chunk_size> chunk;
        while (!stop_.stop_requested())
        {
            const std::optional<std::size_t> count = asset.read(chunk);
            if (count == 0u)
                return std::fflush(file) == 0;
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
    if (progress)
        extraction_thread = std::jthread{[progress](std::stop_token stop) {
            extraction{std::move(stop), progress}.do_onzip_file();
        }};
}

void stop_extraction()
{
    extraction_thread = {};
}

} // namespace app
