/*
 * Plays a short generated tone through the sound module and checks which files are accepted and
 * how the music state changes. The first test uses a client with files shipped, stored and packed,
 * the second a game that can be sent to the background and back.
 */
#include "support/client.h"
#include "support/formats/sound.h"
#include "support/game.h"

namespace
{

// The tone is kept short because the last test waits until it has played to its end.
const std::string beep = test::wav(test::tone(440, 0.05));

TEST(sound, only_files_on_disk_are_played)
{
    // SDL reads this variable when it opens its audio, so it must be set before the client exists.
    // The dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::client client;
    client.roots().ship("shipped.wav", beep);
    client.roots().store("downloaded.wav", beep);
    client.roots().pack({{"packed.wav", beep}});
    // Effects that play get the ids 1 and 2, and 0 means that nothing was started. The loop runs
    // while music is playing, which must go on: a packed file or nil may not disturb it. A bool
    // parameter takes neither nil nor a number, so such calls match no overload.
    client.run(R"lua(
        sound.preload_effect("shipped.wav")
        expect_equal({sound.play_effect("shipped.wav"), sound.play_effect("downloaded.wav", true)}, {1, 2})
        expect_equal({sound.play_effect("packed.wav"), sound.play_effect("missing"), sound.play_effect(nil)}, {0, 0, 0})

        sound.play_bg_music("downloaded.wav", true)
        for _, call in ipairs({sound.play_bg_music, sound.preload_bg_music, sound.preload_effect, sound.unload_effect}) do
            call("packed.wav")
            call(nil)
        end
        expect(sound.is_bg_music_playing())

        expect_equal(sound.get_effect_volume(), 1)
        sound.set_effect_volume("0.25")
        sound.set_bg_music_volume(0.5)
        expect_equal({sound.get_effect_volume(), sound.get_bg_music_volume()}, {0.25, 0.5})

        local wrong = "Wrong arguments for overloaded function '%s'\n  Possible C/C++ prototypes are:\n    %s\n    %s\n"
        expect_error(wrong:format("stop_bg_music", "stop_bg_music(bool)", "stop_bg_music()"), sound.stop_bg_music, nil)
        for _, name in ipairs({"play_effect", "play_bg_music"}) do
            expect_error(wrong:format(name, name .. "(char const *,bool)", name .. "(char const *)"), sound[name], "a", 1)
        end
        expect_error("number must not be negative", sound.stop_effect, -1)
    )lua");
}

TEST(sound_threads, music_follows_its_controls_and_the_background)
{
    test::game game;
    // Each row holds the expected state, the function, and its arguments from the third place on,
    // which unpack(case, 3) passes. The rows depend on their order: music paused by the script
    // stays paused after a trip to the background, resume does not restart stopped music but
    // rewind does, and stop with true unloads it so that rewind has nothing to play. The music
    // loops here, so it cannot run out between rows.
    game.write("beep.wav", beep).play(R"(
        local function state() return {sound.willplay_bg_music(), sound.is_bg_music_playing()} end
        local nothing, ready, playing = {false, false}, {true, false}, {true, true}

        expect_equal(state(), nothing)
        for step, case in ipairs({
            {ready, sound.preload_bg_music, "beep.wav"},
            {playing, sound.play_bg_music, "beep.wav", true},
            {playing, send, "background", "foreground"},
            {ready, sound.pause_bg_music},
            {ready, send, "background", "foreground"},
            {playing, sound.resume_bg_music},
            {ready, sound.stop_bg_music},
            {ready, sound.resume_bg_music},
            {playing, sound.rewind_bg_music},
            {nothing, sound.stop_bg_music, true},
            {nothing, sound.rewind_bg_music},
        }) do
            case[2](unpack(case, 3))
            expect_equal(state(), case[1], step)
        end

        sound.play_bg_music("beep.wav")
        wait_until(function() return not sound.is_bg_music_playing() end)
        sound.play_effect("beep.wav", true) -- still playing at the teardown
    )");
}

} // namespace
