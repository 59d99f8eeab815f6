/*
 * Starts a whole game, often several times on the same data folder, and checks what each start
 * leaves on disk, in the log and in the script's globals. A start runs `platform/init.sd` first,
 * while assets may still be on their way to the data folder, and the start script `logic/e.sd`
 * after that. A version file marks a finished extraction, and its name changes with the assets.
 * The tests therefore depend on the order of their plays: one play sets up the folder that the
 * next one finds.
 */
#include "support/game.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using namespace test;

// Looks only at the top level of the data folder. The names matter, not the contents: the tests
// compare them to tell one version of the assets from another, and an empty list means that no
// extraction was completed.
std::vector<std::string> version_files(const game& game)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{game.data().path()})
    {
        if (const std::string name = entry.path().filename(); name.starts_with(".fenra-version-"))
            names.push_back(name);
    }
    return names;
}

/// A first script that counts the frames before the start script.
constexpr const char* count_frames = R"(
    frames = 0
    function count_frame() frames = frames + 1 end
    gscript.set_engine_name_script("appclient_script")
    gscript.add_script(gscript.FUNCTION_UPDATE, "count_frame")
)";

TEST(start_up_threads, a_game_is_extracted_when_it_is_new_or_changed)
{
    const std::string large(100'000, 'x');
    game game;
    game.write("platform/init.sd", count_frames).write("art/村/large.bin", large).write("empty", "");
    game.pack({{"logic/packed.sd", "packed = true"}});
    game.play("expect(gscript.run('logic/packed.sd') and packed)");

    EXPECT_EQ(game.data().read("art/村/large.bin"), large);
    EXPECT_TRUE(game.data().has("empty") && game.data().has("d.res"));
    EXPECT_FALSE(game.data().has("d.jpg"));
    const std::vector<std::string> first_version = version_files(game);
    ASSERT_THAT(first_version, SizeIs(1));

    // The asset is an empty file, so this text survives only if the next start copies nothing. It
    // acts as a probe for both starts below.
    game.data().write("empty", "left alone");
    // With nothing to extract, just two frames are counted before the start script takes over.
    game.play("expect_equal(frames, 2); expect(gscript.run('logic/packed.sd'))");
    EXPECT_EQ(game.data().read("empty"), "left alone");

    // Changing one asset changes the version, and then everything is copied again: "empty" loses
    // its probe text although that asset is the same as before.
    game.write("platform/init.sd", "changed = true");
    game.play("expect(changed)");
    EXPECT_EQ(game.data().read("empty"), "");
    // Exactly one version file remains and it has a new name, so the old one must have been
    // removed.
    EXPECT_THAT(version_files(game), ElementsAre(testing::Ne(first_version[0])));
}

TEST(start_up, an_asset_that_cannot_be_written_is_logged_and_tried_again_at_the_next_start)
{
    game game;
    game.write("blocked", "asset").write("later", "copied");
    // A file inside it makes "blocked" a folder in the data folder, which no file of that name can
    // replace.
    game.data().write("blocked/by_a_folder", "");
    game.play("");
    EXPECT_THAT(game.log(), HasSubstr("E/NDK_INFO: cannot extract blocked to "));
    EXPECT_EQ(game.data().read("later"), "copied");
    // One failure does not stop the other copies, but it keeps the version file from being
    // written, and that is what makes the next start try again.
    EXPECT_THAT(version_files(game), IsEmpty());

    std::filesystem::remove_all(game.data().path("blocked"));
    game.play("");
    EXPECT_EQ(game.data().read("blocked"), "asset");
    EXPECT_THAT(version_files(game), SizeIs(1));
}

TEST(start_up_threads, scripts_run_during_extraction_and_quitting_gives_it_up)
{
    game game;
    // The test itself is the first script here, so it runs beside the extraction instead of after
    // it.
    game.write("platform/init.sd", game::run_the_test).write("huge", "");
    // Gives the asset its size without writing its bytes, which keeps the set-up quick and the
    // copy long enough to be still going when the script ends.
    std::filesystem::resize_file(game.assets().path("huge"), 1'000'000'000);
    game.play(R"(
        local firings = record("on_timer")
        gtime.create("on_timer", 1, 2)
        wait_until(function() return #firings == 2 end)
    )");
    // Neither the finished name nor the partial one may stay behind, and without a version file
    // the next start begins afresh.
    EXPECT_FALSE(game.data().has("huge") || game.data().has("huge.extracting"));
    EXPECT_THAT(version_files(game), IsEmpty());
}

TEST(start_up_threads, what_a_killed_run_left_half_written_is_gone_at_the_next_start)
{
    game game;
    game.write("platform/init.sd", game::run_the_test).write("a_huge", "").write("z/left.bin", "asset");
    std::filesystem::resize_file(game.assets().path("a_huge"), 1'000'000'000);
    game.store("saved", "whole");
    const std::string saved = "Documents/" + hashed_name("saved");
    const std::string downloaded = "Documents/" + hashed_name("downloaded");
    // The three kinds of leftover: an asset cut off in its copy, a replacement for a stored file
    // that exists, and a replacement for one that was never completed.
    for (const std::string& left : {std::string{"z/left.bin.extracting"}, saved + ".tmp", downloaded + ".tmp"})
        game.data().write(left, std::string(100'000, 'h'));
    // These two carry the same endings but belong to no asset and to no hashed name, so a clean-up
    // that went by the ending alone would wrongly delete them.
    game.data().write("z/other.extracting", "no asset's");
    game.data().write("Documents/notes.tmp", "no replacement's");

    game.play("wait_frames(2)"); // and the copy is given up long before it reaches "z/left.bin"

    // That "z/left.bin" is missing too shows that the partial file was deleted and not merely
    // renamed by a new copy.
    EXPECT_FALSE(game.data().has("z/left.bin.extracting") || game.data().has("z/left.bin"));
    EXPECT_FALSE(game.data().has(saved + ".tmp") || game.data().has(downloaded + ".tmp"));
    EXPECT_EQ(game.stored("saved"), "whole");
    EXPECT_EQ(game.data().read("z/other.extracting"), "no asset's");
    EXPECT_EQ(game.data().read("Documents/notes.tmp"), "no replacement's");
}

// The first script finds no scene, hence the zeros, and can run neither the copied script nor the
// packed one. The scene size and scale it sets are kept for the scene that follows, while the
// music volume is back at 1. The view's scale comes from the exact fit: 300 pixels of screen for
// 600 of design give 0.5. The last check holds because a table of nils equals an empty one.
TEST(start_up, the_first_script_runs_before_the_scene_and_what_it_missed_is_found_later)
{
    game game{300, 200};
    game.write("platform/init.sd", headed_scrambled(file_kind::script, R"(
        early = {size = {sapp.get_scene_size()}, scale = {sapp.get_scene_scale()}}
        sapp.set_scene_size(600, 400)
        sapp.set_scene_scale(0.5, 2)
        sapp.set_design_resolution_size(600, 400, sapp.resolution_exact_fit)
        sound.set_bg_music_volume(0.25)
        early.found = {gscript.run("logic/plain.sd"), gscript.run("logic/packed.sd")}
    )"));
    // With the plain start script gone, the game can only go on if it finds `logic/e.sd` in the
    // pack.
    game.write("logic/plain.sd", "return").remove("logic/e.sd");
    game.pack({{"logic/e.sd", headed_scrambled(file_kind::script, game::run_the_test)}, {"logic/packed.sd", "return"}});
    game.play(R"(
        expect_equal(early, {size = {0, 0}, scale = {0, 0}, found = {false, false}})
        expect_equal({sapp.get_scene_size()}, {600, 400})
        expect_equal({sapp.get_scene_scale()}, {0.5, 2})
        expect_equal({sapp.get_screen_size()}, {300, 200})
        expect_equal(sapp.get_eglview_scale_x(), 0.5)
        expect_equal(sound.get_bg_music_volume(), 1)
        expect(gscript.run("logic/plain.sd") and gscript.run("logic/packed.sd"))
        expect_equal({spicker, gweixin, gweibo, io, debug, package}, {})
    )");
}

// Errors are raised at three moments: in the first script, in a finaliser during play, whose error
// value is a table and not text, and in a finaliser at the end. `kept` is a global, so it is not
// collected before the script state is torn down.
TEST(start_up, failing_scripts_and_finalisers_are_logged_and_the_game_goes_on)
{
    game game;
    game.allow_script_errors().write("platform/init.sd", "error('in the first script')");
    game.play(R"(
        local function litter(finaliser) getmetatable(newproxy(true)).__gc = finaliser end
        local collected = false
        litter(function() collected = true; error({}) end)
        wait_until(function() return collected end)

        kept = newproxy(true)
        getmetatable(kept).__gc = function() print("torn down"); error("at the end") end
    )");
    EXPECT_THAT(game.log(), HasSubstr("in the first script"));
    EXPECT_EQ(game.output(), "torn down\n");
}

} // namespace
