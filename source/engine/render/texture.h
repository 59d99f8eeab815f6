// An image on the GPU. GL thread only.
#pragma once

#include "clib/memory/refobject.h"
#include "engine/image/image.h"

#include <memory>
#include <optional>

namespace engine
{

struct texture_pixels;

enum class texture_filter
{
    linear,
    nearest,
};

/// Where a texture's image came from, so that it can be loaded again when the GL context is lost.
struct reload_record
{
    bool from_file = false; ///< the whole file, not a range of it
    bool as_given = false;  ///< `path` is a real path, not a name to look up
    clib::string path;
    std::int64_t offset = 0;
    std::int64_t size = 0;
    std::int32_t bitmap_type = 0;
};

/// A texture outlives its pixels: while it is not loaded it keeps its size and draws nothing.
class texture : public clib::refobject
{
public:
    /// A texture without pixels, listed in the registry.
    static clib::ref<texture> create();

    /// A clear alpha-only square to `write` into, or null. Its owner paints it again itself, so it is not listed.
    static clib::ref<texture> create_canvas(int side, texture_filter filter);

    texture(const texture&) = delete;
    texture& operator=(const texture&) = delete;
    ~texture() override;

    /// Replaces the pixels. False, and no change, when the GPU lacks the format or refuses the size.
    bool load(const image& source);

    /// Overwrites the part of a canvas whose top left corner is (x, y) with an alpha-only image that fits there.
    void write(int x, int y, const image& patch);

    void unload() { pixels_.reset(); }

    /// False before `load`, after `unload`, and after the loss of the GL context.
    bool is_loaded() const;

    int get_width() const { return width_; }
    int get_height() const { return height_; }
    pixel_format get_pixel_format() const { return format_; }
    bool is_premultiplied() const { return premultiplied_; }

    void set_reload_record(reload_record record) { reload_record_ = std::move(record); }
    const std::optional<reload_record>& get_reload_record() const { return reload_record_; }

    /// The registry: the pids of the living textures, oldest first, and the texture of a pid or null.
    static clib::vector<std::int32_t> list();
    static texture* find(std::int32_t pid);

private:
    friend class renderer;

    texture() = default;

    std::shared_ptr<const texture_pixels> pixels_; // shared with the recorded frames that show it
    int width_ = 0;
    int height_ = 0;
    pixel_format format_ = pixel_format::rgba8888;
    bool premultiplied_ = false;
    std::optional<reload_record> reload_record_;
};

} // namespace engine
