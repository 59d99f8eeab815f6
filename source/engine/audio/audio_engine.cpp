/*
 * Plays music and effects through SDL_mixer. The first request to load or play a sound opens the
 * device and creates the mixer state, whose presence tells every other method that there is a
 * device to talk to. Music moves from a preloaded slot to the current one, while effects are
 * cached by path and played on a fixed set of channels. Each playing gets a fresh id, stored under
 * its channel, and later calls find the channel through that id. Volumes live outside the mixer
 * state, so they can be set before the device opens and survive its closing.
 */
#include "engine/audio/audio_engine.h"

#include "clib/file/file_content.h"
#include "clib/log/log.h"
#include "clib/math/saturate.h"
#include "clib/memory/map.h"
#include "engine/audio/wav_source.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine
{
namespace
{

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
constexpr int samples_per_buffer = 1024;
constexpr int channel_count = 64;
constexpr int every_channel = -1;
constexpr int for_ever = -1;

struct free_sound
{
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

using music_pointer = std::unique_ptr<Mix_Music, free_sound>;
using chunk_pointer = std::unique_ptr<Mix_Chunk, free_sound>;

int mixer_volume(float volume)
{
    // With the mixer's maximum of 128, 0.5 gives 64, 2.0 gives 128 and a negative volume 0.
    // Saturating comes first because converting a float too large for an int is undefined.
    return std::clamp(clib::saturate<int>(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
}

Mix_MusicType format_of(std::string_view head)
{
    constexpr std::uint8_t mpeg_sync_bits = 0xE0;

    if (head.starts_with("RIFF"))
        return MUS_WAV;
    if (head.starts_with("OggS"))
        return MUS_OGG;
    // An MPEG frame starts with eleven set bits: all of the first byte and the top three of the
    // second. FF FB passes, since FB & E0 is E0; FF 1B does not.
    const bool mpeg_frame = head.size() > 1 && head.starts_with("\xFF") &&
                            (static_cast<std::uint8_t>(head[1]) & mpeg_sync_bits) == mpeg_sync_bits;
    return mpeg_frame || head.starts_with("ID3") ? MUS_MP3 : MUS_NONE;
}

/// Gives `decode` the open file to keep, and its format. The mixer knows many more formats, and takes any unknown
/// bytes for one of them; only ours are let through.
template <class Pointer, class Decode>
Pointer load(std::string_view path, Decode decode)
{
    const auto file = clib::file_util::file_content::load_path(path);
    const Mix_MusicType format = format_of(clib::as_text(file.bytes()));
    if (format == MUS_NONE)
        return nullptr;
    // The decoder may go on reading after this function returns, when the loaded bytes are gone.
    // So a WAV gets a stream with its own copy, and the other formats are opened again from disk.
    SDL_RWops* const source =
        format == MUS_WAV ? open_wav(file.bytes()) : SDL_RWFromFile(file.real_path().c_str(), "rb");
    return Pointer{source ? decode(source, format) : nullptr};
}

struct track
{
    track() = default;
    explicit track(std::string_view file)
        : path{file},
          music{load<music_pointer>(file, [](SDL_RWops* source, Mix_MusicType format)
                                    { return Mix_LoadMUSType_RW(source, format, SDL_TRUE); })}
    {
    }

    // A track that failed to load or was moved away holds nothing, so asking for its path again
    // loads it anew.
    bool holds(std::string_view file) const { return music && path == file; }

    clib::string path;
    music_pointer music;
};

bool open_device()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(sample_rate, AUDIO_S16SYS, stereo, samples_per_buffer) == 0)
        return true;
    // SDL counts the starts of a subsystem. Without this the silent attempt would just raise the
    // count and keep the driver that failed.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool open_silent_device()
{
    // The override priority makes the hint win even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return open_device();
}

} // namespace

/// What exists only while the device is open.
struct audio_engine::mixer
{
    track current;
    track preloaded;
    bool loop = false;

    clib::map<clib::string, chunk_pointer> effects;
    // The id last started on each channel, 0 before its first. An id stays after its effect ends,
    // until the next effect on that channel replaces it.
    std::array<effect_id, channel_count> channel_ids{};

    Mix_Chunk* effect(std::string_view path)
    {
        if (const auto found = effects.find(path); found != effects.end())
            return found->second.get();
        auto chunk = load<chunk_pointer>(path, [](SDL_RWops* source, Mix_MusicType)
                                         { return Mix_LoadWAV_RW(source, SDL_TRUE); });
        // A failure is not cached, so the next request reads the file again.
        return chunk ? effects.emplace(path, std::move(chunk)).first->second.get() : nullptr;
    }

    /// An idle channel, else that of the oldest effect.
    int channel_to_use() const
    {
        const int idle = Mix_GroupAvailable(every_channel);
        // Ids grow with each playing, so the smallest belongs to the effect started longest ago.
        // It is cut off even if it loops or is paused, as a paused channel does not count as idle.
        return idle >= 0 ? idle : static_cast<int>(std::ranges::min_element(channel_ids) - channel_ids.begin());
    }

    template <class Action>
    void with_channel_of(effect_id id, Action action) const
    {
        // Id 0 also marks channels not used yet, so without the test it would act on one of those.
        if (const auto found = std::ranges::find(channel_ids, id); id != 0 && found != channel_ids.end())
            action(static_cast<int>(found - channel_ids.begin()));
    }
};

audio_engine::audio_engine() = default;

audio_engine::~audio_engine()
{
    end();
}

audio_engine& audio_engine::get_instance()
{
    static audio_engine instance;
    return instance;
}

bool audio_engine::open()
{
    if (mixer_)
        return true;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // signals belong to whoever loaded the library
    if (!open_device() && !open_silent_device())
    {
        clib::log::print_error("audio: %s", SDL_GetError());
        return false;
    }
    mixer_ = std::make_unique<mixer>();
    // The count must match the size of `channel_ids`, which is indexed by channel. It also has to
    // come before the effects volume, which reaches only channels that exist.
    Mix_AllocateChannels(channel_count);
    set_music_volume(music_volume_);
    set_effects_volume(effects_volume_);
    return true;
}

void audio_engine::end()
{
    if (!mixer_)
        return;
    // Sounds are freed while the mixer and its decoders are still there; the device closes after
    // them.
    mixer_.reset(); // a sound that is freed stops playing
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void audio_engine::preload_music(std::string_view path)
{
    if (open() && !mixer_->current.holds(path) && !mixer_->preloaded.holds(path))
        mixer_->preloaded = track{path};
}

void audio_engine::play_music(std::string_view path, bool loop)
{
    if (!open())
        return;
    // The new track is loaded before the assignment frees the old one. If loading fails, the
    // current track ends up empty and the old music stops all the same.
    if (!mixer_->current.holds(path))
        mixer_->current = mixer_->preloaded.holds(path) ? std::move(mixer_->preloaded) : track{path};
    mixer_->loop = loop;
    rewind_music();
}

void audio_engine::stop_music(bool release_data)
{
    if (!mixer_)
        return;
    Mix_HaltMusic();
    if (release_data)
    {
        mixer_->current = {};
        mixer_->preloaded = {};
    }
}

void audio_engine::pause_music()
{
    // A pause asked for while the app is in the background cancels the automatic resume.
    paused_by_background_ = false;
    if (mixer_)
        Mix_PauseMusic();
}

void audio_engine::resume_music()
{
    if (mixer_)
        Mix_ResumeMusic();
}

void audio_engine::rewind_music()
{
    // The mixer takes the number of plays here, so 1 means once.
    if (mixer_ && mixer_->current.music)
        Mix_PlayMusic(mixer_->current.music.get(), mixer_->loop ? for_ever : 1);
}

bool audio_engine::will_play_music() const
{
    return mixer_ && (mixer_->current.music || mixer_->preloaded.music);
}

bool audio_engine::is_music_playing() const
{
    // The mixer counts paused music as playing, hence the second test.
    return mixer_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void audio_engine::enter_background()
{
    if (!is_music_playing())
        return;
    pause_music();
    // Set after the pause, which clears it.
    paused_by_background_ = true;
}

void audio_engine::enter_foreground()
{
    if (std::exchange(paused_by_background_, false))
        resume_music();
}

void audio_engine::preload_effect(std::string_view path)
{
    if (open())
        mixer_->effect(path);
}

void audio_engine::unload_effect(std::string_view path)
{
    // Freeing a chunk halts the channels that play it, so none is left reading freed samples.
    if (mixer_)
        mixer_->effects.erase(clib::string{path});
}

audio_engine::effect_id audio_engine::play_effect(std::string_view path, bool loop)
{
    Mix_Chunk* const chunk = open() ? mixer_->effect(path) : nullptr;
    if (!chunk)
        return 0;
    // Unlike music, effects take the number of repeats after the first play, so 0 means once.
    const int channel = Mix_PlayChannel(mixer_->channel_to_use(), chunk, loop ? for_ever : 0);
    if (channel < 0)
        return 0;
    // Overwriting the channel's id makes the id of a displaced effect unknown, so a late stop for
    // that one cannot hit its successor.
    return mixer_->channel_ids[static_cast<std::size_t>(channel)] = ++last_effect_id_;
}

void audio_engine::pause_effect(effect_id id)
{
    if (mixer_)
        mixer_->with_channel_of(id, Mix_Pause);
}

void audio_engine::resume_effect(effect_id id)
{
    if (mixer_)
        mixer_->with_channel_of(id, Mix_Resume);
}

void audio_engine::stop_effect(effect_id id)
{
    if (mixer_)
        mixer_->with_channel_of(id, Mix_HaltChannel);
}

void audio_engine::pause_all_effects()
{
    if (mixer_)
        Mix_Pause(every_channel);
}

void audio_engine::resume_all_effects()
{
    if (mixer_)
        Mix_Resume(every_channel);
}

void audio_engine::stop_all_effects()
{
    if (mixer_)
        Mix_HaltChannel(every_channel);
}

void audio_engine::set_music_volume(float volume)
{
    music_volume_ = volume;
    if (mixer_)
        Mix_VolumeMusic(mixer_volume(volume));
}

void audio_engine::set_effects_volume(float volume)
{
    effects_volume_ = volume;
    // This sets every channel, idle ones too, so effects started later have the same volume.
    if (mixer_)
        Mix_Volume(every_channel, mixer_volume(volume));
}

} // namespace engine
