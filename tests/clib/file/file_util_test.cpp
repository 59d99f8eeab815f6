/*
 * Tests how names are resolved to files and how files are changed, over real directories that
 * test::file_roots sets up. A name is looked for in the write root, then the read root, then the
 * pack, and a cache in front remembers sizes and misses. The functions that change files must
 * therefore also correct that cache, while a write through roots_.write goes behind its back. The
 * last test runs loads on several threads against changes to files, roots and pack.
 */
#include "clib/file/file_cache.h"
#include "clib/file/file_content.h"
#include "clib/file/mapped_file.h"
#include "support/file_roots.h"
#include "support/sync_log.h"

#include <gmock/gmock.h>

#include <thread>

namespace
{

using namespace clib;
using namespace clib::file_util;
using testing::ElementsAre;

// The marker keeps a missing file apart from an empty one, which gives an empty string.
std::string content_of(std::string_view name)
{
    const auto file = file_content::load(name);
    return file ? std::string{as_text(file.bytes())} : "(absent)";
}

class files : public testing::Test
{
protected:
    const test::file_roots roots_;
    file_cache_manager& cache_ = file_cache_manager::get_instance();
};

TEST_F(files, the_write_root_hashes_names)
{
    // The 32 hex digits of the MD5 are split in the middle into a folder and a file name.
    EXPECT_EQ(path_md5("a"), "0cc175b9c0f1b6a8/31c399e269772661");
    EXPECT_EQ(test::hashed_name("a"), "0cc175b9c0f1b6a8/31c399e269772661");
    EXPECT_EQ(get_write_path("").c_str(), roots_.path("Documents/"));
    set_temp_path(nullptr);
    EXPECT_EQ(get_temp_path("a/b").c_str(), roots_.path("tmp/a/b"));
}

TEST_F(files, each_layer_shadows_the_next)
{
    EXPECT_FALSE(locate("a/b"));
    roots_.pack({{"a/b", "packed"}});
    const std::string shipped = roots_.ship("a/b", "shipped");
    // An empty file still counts as present, so it hides the seven shipped bytes.
    const std::string stored = roots_.store("a/b", "");

    const auto expect_found = [](file_layer layer, const std::string& path, std::string_view content)
    {
        const file_location found = locate("a/b");
        const auto file = file_content::load("a/b");
        EXPECT_TRUE(file && found.layer == layer && file.layer() == layer);
        EXPECT_EQ(found.size, std::ssize(content));
        EXPECT_EQ(found.real_path.c_str(), path);
        EXPECT_EQ(file.real_path(), found.real_path);
        EXPECT_EQ(as_text(file.bytes()), content);
    };
    expect_found(file_layer::write_root, stored, "");
    std::int64_t write_size = 7, read_size = 7, pack_size = 7;
    // Only the layer that answers reports a size; the shipped and packed copies come out as absent
    // although they exist.
    fsize("a/b", write_size, read_size, pack_size);
    EXPECT_THAT((std::array{write_size, read_size, pack_size}), ElementsAre(0, absent, absent));

    EXPECT_TRUE(fremove(stored, true));
    expect_found(file_layer::read_root, shipped, "shipped");
    // By name, removal reaches only the write root, where nothing is left. The shipped file
    // survives this and is then removed by its path.
    EXPECT_FALSE(fremove("a/b", false));
    EXPECT_TRUE(fremove(shipped, true));
    expect_found(file_layer::pack, "", "packed");
    EXPECT_EQ(content_of("a"), "(absent)") << "a directory";
}

TEST_F(files, a_name_cannot_leave_the_read_root)
{
    roots_.ship("secret", "x");
    roots_.ship("game/a/inside", "y");
    set_read_path(roots_.path("game/").c_str());
    // The last of these would end at an existing file inside the root, yet it is refused because
    // it climbs above the root on the way. The name loaded below also has a parent step, but stays
    // inside throughout.
    for (const char* name : {"../secret", "a/../../secret", ".//../secret", "../game/a/inside"})
        EXPECT_FALSE(locate(name)) << name;
    EXPECT_EQ(content_of("a/../a/inside"), "y");
}

TEST_F(files, the_cache_answers_until_it_is_told_of_a_change)
{
    EXPECT_FALSE(fexist("late", false));
    roots_.write("late", "abc");
    // The earlier miss still answers, since nothing told the cache of the new file.
    EXPECT_FALSE(fexist("late", false));
    cache_.clear_cache_res("late");
    EXPECT_EQ(fsize("late", false), 3);

    roots_.write("late", "abcd");
    // Setting the read root forgets what was cached, as the new size 4 shows.
    set_read_path(roots_.path().c_str());
    EXPECT_EQ(fsize("late", false), 4);

    EXPECT_FALSE(fexist("saved", true)) << "a miss as a path says nothing of the name";
    const std::string path = roots_.write("Documents/" + test::hashed_name("saved"), "ab");
    EXPECT_EQ(fsize("saved", false), 2);
    EXPECT_EQ(fsize(path), 2);
    write_data("saved", as_bytes("a"), false);
    // Both the entry for the name and the one for the path must be refreshed: 1 + 1. A single
    // stale one would make the sum 3.
    EXPECT_EQ(fsize("saved", false) + fsize(path), 2);

    cache_.enabled = false;
    roots_.write("late", "abcde");
    EXPECT_EQ(fsize("late", false), 5);
}

TEST_F(files, a_replaced_file_is_whole_for_old_and_new_readers)
{
    const std::string old_text(100000, 'o');
    EXPECT_EQ(write_data("big", as_bytes(old_text), false), old_text.size());
    const auto held = file_content::load("big");
    EXPECT_EQ(write_data("big", as_bytes("new"), false), 3u);
    // Writing no bytes reports 0 and leaves the earlier content in place.
    EXPECT_EQ(write_data("big", {}, false), 0u);
    EXPECT_EQ(content_of("big"), "new");
    // The bytes loaded before the replacement stay readable at their full old length.
    EXPECT_TRUE(as_text(held.bytes()) == old_text);

    ASSERT_TRUE(mkdir_ex(get_write_path("big") + ".tmp", true)); // nothing can be written there now
    EXPECT_FALSE(replace_file("big", false, as_bytes("newer")));
    EXPECT_EQ(roots_.stored("big"), "new");
}

TEST_F(files, a_replacement_is_synced_before_its_rename_and_its_folders_after)
{
    const test::sync_log log;
    EXPECT_TRUE(replace_file("a", false, as_bytes("first")));
    EXPECT_TRUE(replace_file("a", false, as_bytes("second")));
    EXPECT_TRUE(frename("a", "b"));

    // Resolves symbolic links in the temporary directory, so that the expected lines can match the
    // logged paths.
    const std::string root = std::filesystem::canonical(roots_.path()).string();
    const std::string documents = root + "/Documents";
    const std::string folder = documents + "/0cc175b9c0f1b6a8";
    const std::string file = folder + "/31c399e269772661";
    const std::string replaced[]{"sync " + file + ".tmp", "rename " + file + ".tmp " + file, "sync " + folder};
    const std::string renamed = documents + "/92eb5ffee6ae2fec/3ad71c777531578f";
    // The data reach the disk before the rename makes them visible, and the folder is synced so
    // that the rename itself lasts. The first write also creates the folder and Documents, hence
    // the syncs of their parents; the second needs neither. The rename to b creates one new
    // folder, so it adds a sync of Documents but not of the root.
    EXPECT_THAT(log.events(), ElementsAre(replaced[0], replaced[1], replaced[2], "sync " + documents, "sync " + root,
                                          replaced[0], replaced[1], replaced[2], "rename " + file + " " + renamed,
                                          "sync " + documents + "/92eb5ffee6ae2fec", "sync " + documents));
}

TEST_F(files, copying_and_renaming_never_lose_the_target)
{
    roots_.pack({{"packed", "p"}});
    roots_.ship("shipped", "s");
    roots_.store("target", "t");
    // A packed file cannot be a source for fcopy, and below a shipped one can be copied but not
    // moved. After each refusal the target has to keep its t.
    EXPECT_FALSE(fcopy("missing", "target") || fcopy("packed", "target"));
    EXPECT_FALSE(frename("missing", "target") || fmove("shipped", "target"));
    EXPECT_TRUE(fcopy("target", "target") && frename("target", "target"));
    EXPECT_EQ(content_of("target"), "t");

    // Asked beforehand so that the miss is cached; the move must then replace it.
    EXPECT_EQ(content_of("moved"), "(absent)");
    EXPECT_TRUE(fcopy("shipped", "target") && fmove("target", "moved"));
    EXPECT_EQ(content_of("moved"), "s");
    EXPECT_EQ(content_of("target"), "(absent)");
}

TEST_F(files, directories_are_made_listed_and_removed)
{
    const string top{roots_.path("top")};
    EXPECT_FALSE(fexist(top + "/a"));
    EXPECT_TRUE(mkdir_ex(top + "/a/b", true) && mkdir_ex(top + "/a/b", true) && fexist(top + "/a"));
    roots_.ship("top/.hidden", "x");
    roots_.ship("outside/kept", "x");
    // The link leads out of the tree: the listings must leave it out, and removing the tree must
    // not touch what it points to.
    std::filesystem::create_directory_symlink(roots_.path("outside"), top + "/link");
    EXPECT_FALSE(mkdir_ex(top + "/.hidden", true));

    list<string> folders, regular;
    EXPECT_TRUE(list_folder(top, folders, true) && list_file(top + "/", regular));
    EXPECT_THAT(folders, ElementsAre(top + "/a", top + "/a/b"));
    EXPECT_THAT(regular, ElementsAre(top + "/.hidden"));
    EXPECT_FALSE(list_file(top + "/missing", regular));

    // Puts the file into the cache as present, so that the check after the removal shows it was
    // forgotten.
    EXPECT_TRUE(fexist("top/.hidden", false));
    EXPECT_FALSE(remove_folder(top, false) || remove_folder(top + "/.hidden", true));
    EXPECT_TRUE(remove_folder(top, true));
    EXPECT_FALSE(fexist("top/.hidden", false));
    EXPECT_TRUE(roots_.has("outside/kept"));
}

TEST_F(files, a_region_maps_only_what_lies_in_the_file_and_keeps_it_open)
{
    auto file = make_ref<gfile_map>(roots_.path("mapped"));
    EXPECT_FALSE(file->load());
    roots_.write("mapped", std::string(70000, '-') + std::string(100, 'x'));
    ASSERT_TRUE(file->load());
    // The file has 70100 bytes, so 70000 + 101 is one too many. In the next case UINT64_MAX + 2
    // would wrap to 1 and seem to fit.
    EXPECT_EQ(gmap_region(file.get(), 70000, 101).get_data(), nullptr);
    EXPECT_EQ(gmap_region(file.get(), UINT64_MAX, 2).get_data(), nullptr);

    auto region = make_ref<gmap_region>(file.get(), 70000, 100);
    // The region has to keep the mapping alive by itself from here on.
    file.reset();
    EXPECT_EQ(region->get_start_offset(), 65536u);
    // The start moves down from 70000 to 65536, and those 4464 bytes are added to the 100 asked
    // for. get_data still counts from the requested offset: 100 is the end, 101 is beyond it.
    EXPECT_EQ(region->get_size(), 4564u);
    EXPECT_EQ(region->get_data(100), region->get_address() + 4564);
    EXPECT_EQ(region->get_data(101), nullptr);
    EXPECT_EQ(as_text(region->bytes()), std::string(100, 'x'));
    EXPECT_EQ(gmap_object::get_count(), 1u);
    region.reset();
    EXPECT_EQ(gmap_object::get_count(), 0u);
}

TEST(files_threads, workers_read_whole_files_while_files_roots_and_the_pack_change)
{
    const test::file_roots roots;
    const test::named_files entries = {{"small", "abc"}, {"large", std::string(200000, 'x')}};
    roots.pack(entries);
    roots.store("changing", "0");

    constexpr int worker_count = 3;
    // Declared after roots and entries, so the threads are stopped and joined before the data they
    // refer to go away.
    std::vector<std::jthread> workers;
    workers.reserve(worker_count);
    for (int index = 0; index < worker_count; ++index)
    {
        workers.emplace_back(
            [&](const std::stop_token& stop)
            {
                while (!stop.stop_requested())
                {
                    for (const auto& [name, content] : entries)
                        ASSERT_TRUE(content_of(name) == content);
                    // Matches the whole text, so an empty, absent or partly written file fails.
                    ASSERT_THAT(content_of("changing"), testing::MatchesRegex("0+"));
                }
            });
    }
    for (int size = 1; size <= 30; ++size)
    {
        roots.pack(entries);
        set_read_path(roots.path().c_str());
        // The length grows by one each round, which makes an outdated cached size show up in the
        // next check.
        write_data("changing", as_bytes(std::string(size, '0')), false);
        EXPECT_EQ(fsize("changing", false), size) << "a worker stored what it saw before the write";
    }
}

} // namespace
