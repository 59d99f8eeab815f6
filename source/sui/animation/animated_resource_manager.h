// Loads animation files, at once or in the background, and keeps each for a while after its last use. GL thread only.
#pragma once

#include "clib/file/file_content.h"
#include "clib/file/file_header.h"
#include "sui/animation/animated_resource_data.h"

#include <functional>

namespace sui
{

class animated_resource_manager
{
public:
    /// Asks to be told when a resource is ready. `sign` is the requester's own address, for `clear_ready_sign`.
    struct ani_callback_info
    {
        const void* sign;
        std::function<void(animated_resource_data&)> callback;
    };

    static constexpr std::int32_t default_keep_time = -1;

    /// It is never destroyed, since widgets use it until they die; `clear` empties it.
    static animated_resource_manager& get_instance();

    /// The whole of an animation or map file. One on disk whose header is not of that type is deleted, and gives
    /// nothing.
    static clib::file_util::file_content ani_res_create_paddr(std::string_view path, clib::file_util::file_type type);

    /// The resource, with its textures; null for a file that is missing or damaged. A `keep_time` that is not negative
    /// becomes the resource's. The result is borrowed: take a `resource_use` to keep it.
    animated_resource_data* load(std::string_view path, std::int32_t keep_time = default_keep_time);

    /// The same, but only the tables are there at once. The requester is called when the textures are: from here if
    /// they are already, and never for a null result.
    animated_resource_data* load_async(std::string_view path, ani_callback_info requester = {},
                                       std::int32_t keep_time = default_keep_time);

    /// Calls off every request of that sign.
    void clear_ready_sign(const void* sign);

    /// The keep time, in milliseconds, of the resources that are read from now on.
    void set_keep_time(std::uint32_t milliseconds) { keep_time_ = milliseconds; }

    /// While this is off, every sweep drops all that is not in use.
    void set_lazy_release(bool on) { lazy_release_ = on; }

    /// Once a frame, with the game clock.
    void update(std::uint64_t now);
    void del_unused_res();

    /// Drops every resource and request.
    void clear();

    bool is_cached(std::string_view path) const { return cache_.contains(path); }

private:
    struct pending_load
    {
        resource_use data;
        clib::list<ani_callback_info> requesters;
    };

    animated_resource_data* find_or_read(std::string_view path, std::int32_t keep_time);
    pending_load& add_texture_create_task(animated_resource_data& data);
    void create_texture_complete(const clib::string& path, const clib::vector<clib::ref<engine::texture>>& textures);
    static void create_async_parse_click_bit_bitmap(animated_resource_data& data, clib::byte_span section);

    std::map<clib::string, clib::ref<animated_resource_data>, std::less<>> cache_; // those that are not ready too
    std::map<clib::string, pending_load> pending_;
    clib::vector<clib::string> pending_without_textures_;
    std::uint32_t keep_time_ = 10000;
    bool lazy_release_ = true;
    std::uint64_t last_sweep_ = 0;
};

} // namespace sui
