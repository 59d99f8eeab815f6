// The widget that shows a texture, or a rectangle of one, at one texel to a window unit. GL thread only.
#pragma once

#include "engine/scene/sprite.h"
#include "sui/texture/stexture.h"
#include "sui/widget/sbase.h"

namespace sui
{

/// Its width and height are for touches and filters only: the picture is not stretched to them.
class simage : public sbase, public stexture_load_listener
{
public:
    simage() : sbase(sui_type_image) {}
    ~simage() override;

    /// A texture that is still pending shows when it arrives. Null empties the image.
    void set_stexture(clib::ref<stexture> texture, const srect& texels);

    /// Shows as much as the texture has now.
    void set_stexture(clib::ref<stexture> texture);

    /// Shows a file by its logical name; the empty name empties the image. Nothing changes when the file is missing,
    /// or lies on disk without a valid header, for which it is deleted.
    void set_path(std::string_view path);

    /// Shows a plain image file by its full path, at once.
    void set_bitmap_path(std::string_view path);

    /// The texels shown, counted from the corner of those given to `set_stexture`. All zero, and not to be changed,
    /// while nothing is shown.
    void set_stexture_srect(float x, float y, float width, float height);
    srect get_stexture_srect() const;
    std::int32_t get_res_width() const;
    std::int32_t get_res_height() const;

    /// The size that was given to `set_stexture`.
    ssize get_stexture_size() const { return {texels_.width, texels_.height}; }

    stexture* get_stexture() const { return texture_.get(); }

    void set_flip_x(bool flip) { flip_x_ = flip; }
    void set_flip_y(bool flip) { flip_y_ = flip; }
    bool get_flip_x() const { return flip_x_; }
    bool get_flip_y() const { return flip_y_; }

    /// Holds for the picture that is shown now.
    void set_blend_func(std::uint32_t source, std::uint32_t destination);

    void stexture_loaded(stexture* texture) override;

protected:
    void apply_record(const sdata& record) override;
    void apply_painter(const spainter& painter) override;
    void on_visit(const draw_pass& pass) override;

private:
    void release_texture();

    clib::ref<stexture> texture_;
    std::optional<engine::sprite> sprite_;
    srect texels_;
    bool follows_texture_size_ = false;
    bool flip_x_ = false;
    bool flip_y_ = false;
};

} // namespace sui
