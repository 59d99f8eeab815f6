/*
 * Plays sounds through the real mixer and listens to what comes out. SDL's disk driver writes the
 * output to a file, and hears polls the end of that file until its peak is near an expected level.
 * Constant sounds add up to plain sums, which shows which effects play and at what volume. Nearly
 * everything is looped, since a short sound could end before it is heard.
 */
#include "engine/audio/audio_engine.h"
#include "support/formats/sound.h"
#include "support/temp_folder.h"
#include "support/wait.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace
{

/// The mixer plays into a file in real time, and the tests listen to that.
class audio_threads : public testing::Test
{
protected:
    audio_threads()
    {
        // Set before a test plays anything, as SDL reads both variables when it opens the device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", folder.path("speaker").c_str(), 1);
    }

    // Ends the engine before the folder, a member, is destroyed together with the file that the
    // speaker writes to.
    ~audio_threads() override { audio.end(); }

    /// Files have no extension, as in the write root.
    std::string encode(const std::string& name, int format, const test::samples& sound) const
    {
        SF_INFO info{0, test::sample_rate, 1, format, 0, 0};
        SNDFILE* const file = sf_open(folder.path(name).c_str(), SFM_WRITE, &info);
        sf_write_short(file, sound.data(), std::ssize(sound));
        sf_close(file);
        return folder.path(name);
    }

    /// A sound that stays at one level, so that the speaker shows the sum of what plays.
    std::string level(std::int16_t value) const
    {
        return folder.write("level" + std::to_string(value), test::wav(test::samples(test::sample_rate / 10, value)));
    }

    /// Waits until the speaker's last few thousand samples peak near `peak`.
    bool hears(int peak, int tolerance = 0) const
    {
        return test::eventually(
            [&]
            {
                test::samples last(4096);
                const std::size_t size = last.size() * sizeof last[0];
                const std::string played = folder.read("speaker");
                if (played.size() < size)
                    return false;
                // The file may end in the middle of a sample, so its length is rounded down to an
                // even number of bytes before the last 4096 samples are copied.
                std::memcpy(last.data(), played.data() + played.size() / 2 * 2 - size, size);
                return std::abs(*std::ranges::max_element(last) - peak) <= tolerance;
            });
    }

    test::temp_folder folder;
    engine::audio_engine& audio = engine::audio_engine::get_instance();
};

TEST_F(audio_threads, each_format_is_told_by_content_and_decoded_as_music_and_as_an_effect)
{
    const test::samples tone = test::tone(440, 0.5, 8000);
    for (const std::string& path :
         {folder.write("first", test::wav(tone)), encode("second", SF_FORMAT_OGG | SF_FORMAT_VORBIS, tone),
          encode("third", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, tone)})
    {
        audio.play_music(path, true);
        // The lossy formats do not keep the peak exactly, hence the tolerance. The wait for
        // silence below keeps one sound from being mistaken for the next.
        ASSERT_TRUE(hears(8000, 1000)) << path;
        audio.stop_music(true);
        ASSERT_TRUE(hears(0)) << path;

        EXPECT_NE(audio.play_effect(path, true), 0u);
        ASSERT_TRUE(hears(8000, 1000)) << path;
        audio.unload_effect(path);
        ASSERT_TRUE(hears(0)) << path;
    }
}

TEST_F(audio_threads, effects_are_mixed_with_the_music_and_steered_by_their_ids)
{
    audio.set_effects_volume(0.5f);
    audio.play_music(level(100), true);
    EXPECT_EQ(audio.play_effect(level(2000), true), 1u);
    EXPECT_EQ(audio.play_effect(level(8000), true), 2u);
    // 100 from the music, plus half of 2000 and half of 8000.
    ASSERT_TRUE(hears(5100));

    // A volume of 7 acts as 1. With the music at half and the second effect paused, 50 and 2000
    // remain.
    audio.set_effects_volume(7);
    audio.set_music_volume(0.5f);
    audio.pause_effect(2);
    ASSERT_TRUE(hears(2050));
    audio.resume_effect(2);
    audio.stop_effect(1);
    ASSERT_TRUE(hears(8050));

    EXPECT_EQ(audio.play_effect(level(400), true), 3u); // on the channel that the first one left
    // Id 1 has ended, and its channel now plays effect 3. A stale id must not stop the new sound,
    // as the 8450 below shows: 50, 8000 and 400.
    for (const unsigned unknown : {0u, 1u, 99u})
        audio.stop_effect(unknown);
    audio.pause_all_effects();
    ASSERT_TRUE(hears(50));
    audio.resume_all_effects();
    ASSERT_TRUE(hears(8450));
    audio.stop_all_effects();
    ASSERT_TRUE(hears(50));
}

TEST_F(audio_threads, the_oldest_effect_gives_way_when_too_many_play)
{
    audio.play_effect(level(5000), true);
    ASSERT_TRUE(hears(5000));
    const std::string silence = level(0);
    // The silent effects are looped too, so no channel frees itself. Each still gets the next id,
    // and the loud first effect has to make room.
    for (unsigned id = 2; id < 200; ++id)
        ASSERT_EQ(audio.play_effect(silence, true), id);
    EXPECT_TRUE(hears(0));
}

TEST_F(audio_threads, a_bad_file_plays_nothing)
{
    const std::string good = test::wav(test::tone(440, 0.1));
    const auto patched = [&](std::size_t offset, std::string_view bytes)
    { return std::string{good}.replace(offset, bytes.size(), bytes); };
    // Offset 22 of a WAV header holds the channel count and offset 24 the sample rate, both
    // little-endian, so the second patch asks for 256 channels. The lengths are explicit because
    // the bytes include zeros.
    const std::string no_channels = patched(22, {"\0\0", 2});
    const std::string too_many_channels = patched(22, {"\0\1", 2});
    const std::string one_sample_a_second = patched(24, {"\1\0\0\0", 4});
    for (const std::string& content :
         {std::string{}, std::string{"no sound at all"}, good.substr(0, 20), "OggS" + std::string(100, 'x'),
          std::string{"ID3"}, std::string{"\xFF"}, no_channels, too_many_channels, one_sample_a_second})
    {
        const std::string path = folder.write("bad", content);
        audio.play_music(path, true);
        EXPECT_FALSE(audio.is_music_playing()) << content;
        EXPECT_EQ(audio.play_effect(path, false), 0u) << content;
    }
    EXPECT_EQ(audio.play_effect(folder.path("missing"), false), 0u);
}

TEST_F(audio_threads, only_the_format_and_the_samples_of_a_wav_file_count)
{
    // A chunk of odd length is followed by a padding byte that its size leaves out. A reader that
    // ignores this loses its place.
    const std::string odd_chunk{"note\1\0\0\0x\0", 10};
    const std::string countless_loops = std::string{"smpl\x24\0\0\0", 8} + std::string(36, '\x7F');
    // Offset 36 lies between the format chunk and the samples. The inserted sampler chunk claims a
    // huge number of loops without listing them and has to be skipped.
    const std::string content = test::wav(test::tone(440, 0.5, 8000)).insert(36, odd_chunk + countless_loops);
    audio.play_music(folder.write("sampled", content), true);
    EXPECT_TRUE(hears(8000, 1000));
}

TEST_F(audio_threads, without_a_sound_device_music_runs_its_course_silently)
{
    setenv("SDL_AUDIODRIVER", "none of them", 1);
    audio.play_music(level(1), true);
    // Silent music still counts as playing. The looped sound goes on, while the one played once
    // ends after its tenth of a second.
    EXPECT_TRUE(audio.is_music_playing());
    audio.play_music(level(1), false);
    EXPECT_TRUE(test::eventually([&] { return !audio.is_music_playing(); }));
}

} // namespace
