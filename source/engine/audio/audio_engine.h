// Sound: one music track and many effects, from plain WAV, Ogg Vorbis and MP3 files that are told apart by their
// content. A file that cannot be decoded plays nothing. The device is opened with the first sound; without one,
// everything runs silently in real time. GL thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine
{

class audio_engine
{
public:
    /// Names one playing of an effect. Ids count from 1; one that is unknown or has ended is ignored.
    using effect_id = std::uint32_t;

    static audio_engine& get_instance();

    /// Stops everything, drops every sound and closes the device.
    void end();

    /// Readies a track without disturbing the one that plays.
    void preload_music(std::string_view path);
    void play_music(std::string_view path, bool loop);
    void stop_music(bool release_data);
    void pause_music();
    void resume_music();

    /// Plays the current track from its beginning, also after it was paused, stopped or has ended.
    void rewind_music();

    /// Whether a track is loaded, ready to be played.
    bool will_play_music() const;

    /// Paused or ended music is not playing.
    bool is_music_playing() const;

    /// The app leaves the screen and returns: only music that leaving paused is resumed.
    void enter_background();
    void enter_foreground();

    void preload_effect(std::string_view path);

    /// Also stops the effect wherever it plays.
    void unload_effect(std::string_view path);

    /// 0 when nothing was played.
    effect_id play_effect(std::string_view path, bool loop);
    void pause_effect(effect_id id);
    void resume_effect(effect_id id);
    void stop_effect(effect_id id);
    void pause_all_effects();
    void resume_all_effects();
    void stop_all_effects();

    /// 0 is silence and 1 the file's own loudness. Other values are kept as given, and sound like the nearer limit.
    float get_music_volume() const { return music_volume_; }
    void set_music_volume(float volume);
    float get_effects_volume() const { return effects_volume_; }
    void set_effects_volume(float volume);

private:
    struct mixer;

    audio_engine();
    ~audio_engine();

    /// Opens the device on first use; false when not even the silent one can be had.
    bool open();

    std::unique_ptr<mixer> mixer_;
    float music_volume_ = 1;
    float effects_volume_ = 1;
    effect_id last_effect_id_ = 0;
    bool paused_by_background_ = false;
};

} // namespace engine
