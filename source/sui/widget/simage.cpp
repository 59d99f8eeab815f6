/*
 * Shows a region of a texture through a sprite, which exists only once the texture has pixels.
 * Every new texture goes through the two-argument `set_stexture`, which lets go of the old one and
 * then either builds the sprite or registers the image as a listener. When the load is done,
 * `stexture_loaded` takes the same path again, this time with pixels.
 */
#include "sui/widget/simage.h"

#include "clib/file/file_util.h"
#include "sui/data/painters.h"
#include "sui/data/records.h"
#include "sui/texture/file_header_util.h"
#include "sui/texture/stexture_manager.h"
#include "sui/widget/local_space.h"

namespace sui
{

simage::~simage()
{
    release_texture();
}

void simage::release_texture()
{
    // The sprite goes first, as it was built on the texture's pixels. The listener is removed
    // while `texture_` still names the texture that it was registered for.
    sprite_.reset();
    stexture_manager::get_instance().remove_lazy_loaded_listener(texture_.get(), this);
    texture_.reset();
}

void simage::set_stexture(clib::ref<stexture> texture, const srect& texels)
{
    // `stexture_loaded` passes `texels_` itself, so this may assign the member to itself.
    texels_ = texels;
    follows_texture_size_ = false;
    release_texture();
    // The parameter holds a reference of its own, so setting the current texture again does not
    // lose it in the release above.
    texture_ = std::move(texture);
    if (!texture_)
        return;

    if (texture_->is_pending())
        stexture_manager::get_instance().add_lazy_loaded_listener(texture_.get(), this);
    else if (engine::texture* pixels = texture_->get_prototype())
        sprite_.emplace(pixels, texels_);
}

void simage::set_stexture(clib::ref<stexture> texture)
{
    // The size has to be read before the texture is moved away in the next statement.
    const ssize whole = texture ? texture->get_size() : ssize{};
    set_stexture(std::move(texture), {0, 0, whole.width, whole.height});
}

void simage::stexture_loaded(stexture* texture)
{
    // A size read while the texture was pending may be out of date, so a whole-texture image reads
    // it again; an explicit rectangle is kept.
    if (follows_texture_size_)
        set_stexture(texture);
    else
        set_stexture(texture, texels_);
}

void simage::set_path(std::string_view path)
{
    if (path.empty())
        return set_stexture(nullptr);

    const clib::file_util::file_location found = clib::file_util::locate(path);
    if (!found || (!found.real_path.empty() &&
                   !file_header_util::check_and_remove(found.real_path, clib::file_util::file_type::any)))
        return;
    set_stexture(stexture_manager::get_instance().load_texture(path));
    // This must come after `set_stexture`, which clears the flag.
    follows_texture_size_ = true;
}

void simage::set_bitmap_path(std::string_view path)
{
    set_stexture(stexture_manager::get_instance().load_texture_by_base(path));
    follows_texture_size_ = true;
}

void simage::set_stexture_srect(float x, float y, float width, float height)
{
    if (sprite_)
        sprite_->set_texture_rect({x + texels_.x, y + texels_.y, width, height});
}

srect simage::get_stexture_srect() const
{
    if (!sprite_)
        return {};
    const engine::rect& shown = sprite_->get_texture_rect();
    return {shown.x - texels_.x, shown.y - texels_.y, shown.width, shown.height};
}

std::int32_t simage::get_res_width() const
{
    return clib::saturate<std::int32_t>(get_stexture_srect().width);
}

std::int32_t simage::get_res_height() const
{
    return clib::saturate<std::int32_t>(get_stexture_srect().height);
}

void simage::set_blend_func(std::uint32_t source, std::uint32_t destination)
{
    if (sprite_)
        sprite_->set_blend_func({source, destination});
}

void simage::apply_record(const sdata& record)
{
    sbase::apply_record(record);
    const auto& image = static_cast<const sdata_image&>(record);
    set_stexture(image.texture, {static_cast<float>(image.texture_x), static_cast<float>(image.texture_y),
                                 static_cast<float>(image.texture_width), static_cast<float>(image.texture_height)});
}

void simage::apply_painter(const spainter& painter)
{
    sbase::apply_painter(painter);
    const auto& image = static_cast<const spainter_image&>(painter);
    flip_x_ = image.flip_x;
    flip_y_ = image.flip_y;
}

void simage::on_visit(const draw_pass& pass)
{
    if (!is_show() || !sprite_)
        return;
    place(pass);
    if (is_filtered_out())
        return;

    // A new texture brings a new sprite, so the state kept in the widget is handed over at each
    // draw; flips thus outlive a change of texture.
    sprite_->set_opacity(clib::saturate<std::uint8_t>(get_render_alpha() * opaque));
    sprite_->set_gray(pass.gray);
    sprite_->set_flip_x(flip_x_);
    sprite_->set_flip_y(flip_y_);
    const local_space space{*this};
    sprite_->render();
}

} // namespace sui
