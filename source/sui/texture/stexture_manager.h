// Hands out texture handles, and loads the lazy ones a few each frame. GL thread only.
#pragma once

#include "sui/texture/stexture.h"

namespace sui
{

class stexture_manager
{
public:
    static stexture_manager& get_instance();

    /// New handles, filled as `stexture`'s `init` operations do; the first two lazily. Null on failure.
    clib::ref<stexture> load_texture(std::string_view path);
    clib::ref<stexture> load_texture_ex(clib::byte_span bytes, stexture_type type, std::string_view path,
                                        std::int64_t offset);
    clib::ref<stexture> load_texture_by_base(std::string_view path);

    /// The queue holds no reference. A removed load's listeners are not told.
    void add_lazy_object(stexture* texture, engine::reload_record position);
    void remove_lazy_object(stexture* texture);

    /// For a texture that is pending. A listener that is added twice is told twice, and has to be removed twice.
    void add_lazy_loaded_listener(stexture* texture, stexture_load_listener* listener);
    void remove_lazy_loaded_listener(stexture* texture, stexture_load_listener* listener);

    /// Once a frame: loads for as long as the work time allows.
    void update();

    void set_lazy_load(bool on) { lazy_load_ = on; }
    bool is_lazy_load() const { return lazy_load_; }

    /// In milliseconds a frame.
    void set_work_time(std::int32_t milliseconds) { work_time_ = milliseconds; }
    std::int32_t get_work_time() const { return work_time_; }

private:
    stexture_manager() = default;

    void load_first();

    bool lazy_load_ = true;
    std::int32_t work_time_ = 2;
    clib::list<_stexture_lazy_load_info> queue_;
};

} // namespace sui
