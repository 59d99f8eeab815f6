/*
 * Gives scripts control of background music and sound effects through the one audio engine.
 * Functions that take a file name first go through with_file, which turns the logical name into
 * the path of a plain file, while the rest act on the engine directly. Music has no id, since its
 * functions speak of a single current track, whereas effects are paused, resumed and stopped by
 * id.
 */
#include "app/modules/modules.h"
#include "bind/module.h"
#include "clib/file/file_util.h"
#include "engine/audio/audio_engine.h"

namespace
{

using engine::audio_engine;

audio_engine& audio()
{
    return audio_engine::get_instance();
}

/// Calls `operation` with the file that a logical name stands for. The audio engine reads plain files, so a name that
/// is missing, or only in the pack, does nothing.
template <class Result, class... Arguments>
Result with_file(Result (audio_engine::*operation)(std::string_view, Arguments...), std::string_view name,
                 Arguments... arguments)
{
    clib::string path;
    // The lookup fills path as it succeeds. A file that is found but has no plain path leaves it
    // empty, hence the third test. Result() is valid for void as well, so operations with and
    // without a result share this one function; a numeric result becomes 0.
    if (name.empty() || !clib::file_util::fexist(name, path) || path.empty())
        return Result();
    return (audio().*operation)(path, arguments...);
}

void declare_music(bind::module& module)
{
    using name = std::string_view;

    module.function<[](name file) { with_file(&audio_engine::preload_music, file); }>("preload_bg_music");
    // The form without a flag plays the track without looping.
    module.overloads<[](name file) { with_file(&audio_engine::play_music, file, false); }, [](name file, bool loop)
                     { with_file(&audio_engine::play_music, file, loop); }>("play_bg_music", {1, 0});
    // Without an argument the music stops but is not released; passing true asks for the release
    // too.
    module.overloads<[] { audio().stop_music(false); }, [](bool release) { audio().stop_music(release); }>(
        "stop_bg_music", {1, 0});
    module.function<[] { audio().pause_music(); }>("pause_bg_music");
    module.function<[] { audio().resume_music(); }>("resume_bg_music");
    module.function<[] { audio().rewind_music(); }>("rewind_bg_music");
    module.function<[] { return audio().will_play_music(); }>("willplay_bg_music");
    module.function<[] { return audio().is_music_playing(); }>("is_bg_music_playing");
    module.function<[] { return audio().get_music_volume(); }>("get_bg_music_volume");
    module.function<[](float volume) { audio().set_music_volume(volume); }>("set_bg_music_volume");
}

void declare_effects(bind::module& module)
{
    using name = std::string_view;

    module.function<[](name file) { with_file(&audio_engine::preload_effect, file); }>("preload_effect");
    // Unloading resolves the name again, so if the file has been removed since it was loaded, this
    // call does nothing.
    module.function<[](name file) { with_file(&audio_engine::unload_effect, file); }>("unload_effect");
    // The result goes back to the script, which needs it as the id for pause_effect, resume_effect
    // and stop_effect. Without the flag the effect does not loop.
    module.overloads<[](name file) { return with_file(&audio_engine::play_effect, file, false); },
                     [](name file, bool loop) { return with_file(&audio_engine::play_effect, file, loop); }>(
        "play_effect", {1, 0});
    module.function<[](unsigned id) { audio().pause_effect(id); }>("pause_effect");
    module.function<[](unsigned id) { audio().resume_effect(id); }>("resume_effect");
    module.function<[](unsigned id) { audio().stop_effect(id); }>("stop_effect");
    module.function<[] { audio().pause_all_effects(); }>("pause_all_effect");
    module.function<[] { audio().resume_all_effects(); }>("resume_all_effect");
    module.function<[] { audio().stop_all_effects(); }>("stop_all_effect");
    module.function<[] { return audio().get_effects_volume(); }>("get_effect_volume");
    module.function<[](float volume) { audio().set_effects_volume(volume); }>("set_effect_volume");
}

} // namespace

int luaopen_sound(lua_State* L)
{
    bind::module module{L, "sound"};
    declare_music(module);
    declare_effects(module);
    return module.open();
}
