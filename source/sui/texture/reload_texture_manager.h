// Brings the picture back after the loss of the GL context. Every texture and glyph atlas is filled again in place,
// so whatever points to one stays valid. GL thread only.
#pragma once

#include "clib/memory/containers.h"

#include <cstdint>

namespace sui
{

/// The event that reports a rebuild's progress, from 0 to 1, and its completion.
bool script_process_reload_texture(std::string_view name, float progress);

class reload_texture_manager
{
public:
    static constexpr std::int32_t all_at_once = -1;

    static reload_texture_manager& get_instance();

    /// A texture that has no reload record, or whose source is gone, stays empty.
    void reload_all_textures();

    /// Empties them all now and fills them over the next frames, for `budget` milliseconds in each. The names are of
    /// Lua functions, and may be empty. It replaces a rebuild that is under way.
    void smooth_reload_all_textures(std::int32_t budget, std::string_view progress_name,
                                    std::string_view complete_name);

    /// Once a frame.
    void update();

    /// Empties every texture and atlas.
    void clear_all_textures();

private:
    reload_texture_manager() = default;

    void report();

    // What is left to do goes by pid, so that it holds nothing alive and skips whatever has died meanwhile.
    clib::vector<std::int32_t> snapshot_;
    std::size_t done_ = 0;
    bool rebuilding_ = false;
    std::int32_t budget_ = all_at_once;
    clib::string progress_name_;
    clib::string complete_name_;
};

} // namespace sui
