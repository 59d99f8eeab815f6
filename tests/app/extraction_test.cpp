// The first start's copy of the assets, on its own thread, as the renderer's first init starts it.
#include "app/extraction.h"
#include "app/jni_bridge.h"
#include "platform/assets.h"
#include "support/sync_log.h"
#include "support/temp_folder.h"
#include "support/wait.h"

#include <gmock/gmock.h>

#include <atomic>

namespace
{

std::atomic<float> progress = 0;

void note_progress(float share)
{
    progress = share;
}

/// Copies the listed assets into the data path as a first start does; false when the copy does not complete.
bool extract(const test::temp_folder& assets, const test::temp_folder& data, std::initializer_list<const char*> names)
{
    const std::string version = data.path(".version");
    app::init_path(version.c_str(), data.path().c_str(), nullptr);
    platform::asset_manager::get_instance().set_root(assets.path());
    for (const char* name : names)
        app::add_asset_file(name);

    progress = 0;
    app::jni_onzip_all_asset_file(note_progress);
    const bool completed = test::eventually([] { return progress == 1; });
    app::stop_extraction();
    return completed;
}

TEST(extraction_threads, the_version_file_follows_every_asset_and_folder_that_a_power_cut_could_lose)
{
    const test::temp_folder assets;
    const test::temp_folder data;
    assets.write("a.txt", "a");
    assets.write("d.jpg", "pack");
    assets.write("deep/er/b.bin", "b");
    const test::sync_log log;
    ASSERT_TRUE(extract(assets, data, {"a.txt", "d.jpg", "deep/er/b.bin"}));

    const std::string folder = std::filesystem::canonical(data.path()).string();
    const auto replaced = [&](const std::string& name) -> std::vector<std::string>
    {
        const std::string file = folder + "/" + name;
        return {"sync " + file + ".extracting", "rename " + file + ".extracting " + file};
    };
    std::vector<std::string> expected;
    for (const auto& [name, folders] : std::initializer_list<std::pair<std::string, std::vector<std::string>>>{
             {"a.txt", {""}},
             {"d.res", {""}},
             {"deep/er/b.bin", {"/deep/er", "/deep", ""}},
             {"", {"", "/deep", "/deep/er"}}, // each folder on the way once more, as it may have been there before
             {".version", {""}}})
    {
        if (!name.empty())
            std::ranges::copy(replaced(name), std::back_inserter(expected));
        for (const std::string& synced : folders)
            expected.push_back("sync " + (folder + synced));
    }
    EXPECT_THAT(log.events(), testing::ElementsAreArray(expected));
    EXPECT_EQ(data.read("deep/er/b.bin"), "b");
}

TEST(extraction_threads, a_folder_that_was_made_before_has_its_name_synced_before_the_version_file)
{
    const test::temp_folder assets;
    const test::temp_folder data;
    assets.write("platform/ui/x/a.png", "a");
    data.write("platform/ui/x/a.png", "a"); // as the Java side copies the first script's folder, and syncs nothing
    const test::sync_log log;
    ASSERT_TRUE(extract(assets, data, {"platform/ui/x/a.png"}));

    const std::string folder = std::filesystem::canonical(data.path()).string();
    const std::vector<std::string> events = log.events();
    const auto at = [&](const std::string& event) { return std::ranges::find(events, event) - events.begin(); };
    const auto version_in_place = at("rename " + folder + "/.version.extracting " + folder + "/.version");
    ASSERT_LT(version_in_place, std::ssize(events));
    for (const char* made_before : {"/platform/ui", "/platform", ""})
        EXPECT_LT(at("sync " + folder + made_before), version_in_place) << made_before;
}

} // namespace
