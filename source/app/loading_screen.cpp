/*
 * Builds and drives the screen of the first start from widgets and a picture painted in memory.
 * The constructor paints the ring, wraps it in a component that can turn, and puts a percentage in
 * its middle and a message below. After that the owner calls `turn_spinner` each frame and
 * `show_progress` as the work advances, then `show_complete`. The destructor hides the widgets
 * again.
 */
#include "app/loading_screen.h"

#include "engine/director/director.h"
#include "sui/widget/scomponent.h"
#include "sui/widget/simage.h"
#include "sui/widget/slabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app
{
namespace
{

constexpr int spinner_side = 64;
constexpr float full_turn = 360;
constexpr float degrees_per_frame = 7.5F;

constexpr int label_height = 25;
constexpr int label_font_size = 20;
constexpr int percent_width = 100;
constexpr int message_width = 400;
constexpr int message_drop = 50;

/// A white ring whose tail fades out behind its clockwise head. No file can be read yet, so it is painted.
engine::image paint_spinner()
{
    // For 64 pixels the centre is 31.5, between the two middle ones, which keeps the ring
    // symmetric. Radius, half stroke and half a pixel of soft edge add up to 29 + 2 + 0.5 = 31.5,
    // so the ring just fits the picture.
    constexpr float centre = (spinner_side - 1) / 2.0F;
    constexpr float radius = 29;
    constexpr float half_stroke = 2;

    engine::image ring{engine::pixel_format::a8, spinner_side, spinner_side};
    // The storage is filled in sequence, one byte per pixel, so rows must stay the outer loop.
    auto alpha = ring.storage.begin();
    for (int row = 0; row < spinner_side; ++row)
    {
        for (int column = 0; column < spinner_side; ++column)
        {
            const float x = static_cast<float>(column) - centre;
            const float y = static_cast<float>(row) - centre;
            // Softens the edges by the distance from the ring's middle line: up to 1.5 pixels away
            // is fully covered, 2 pixels is half covered, and 2.5 or more is empty.
            const float coverage = std::clamp(half_stroke + 0.5F - std::abs(std::hypot(x, y) - radius), 0.0F, 1.0F);
            // The angle runs from -pi to pi, which becomes 0 to 1. As rows count downwards it
            // grows clockwise: 0.5 at the right, 0.75 at the bottom and 1 at the left, where the
            // full head meets the faded tail.
            const float strength = 0.5F + std::atan2(y, x) / (2 * std::numbers::pi_v<float>);
            *alpha++ = clib::saturate<std::uint8_t>(255 * coverage * strength);
        }
    }
    return ring;
}

/// Where something of this size lies in the middle of the scene.
engine::point centred(int width, int height)
{
    const engine::size scene = engine::director::get_instance().get_scene_size();
    return {(scene.width - static_cast<float>(width)) / 2, (scene.height - static_cast<float>(height)) / 2};
}

void show_at(sui::sbase& widget, engine::point position)
{
    widget.set_position(clib::saturate<int>(position.x), clib::saturate<int>(position.y));
    widget.show();
}

clib::ref<sui::scomponent> make_spinner(engine::texture* picture)
{
    const auto texture = clib::make_ref<sui::stexture>();
    texture->set_prototype(picture);
    const auto image = clib::make_ref<sui::simage>();
    image->set_stexture(texture);
    image->set_width_height(spinner_side, spinner_side);
    image->set_position(-spinner_side / 2, -spinner_side / 2); // so that it turns about its centre

    auto spinner = clib::make_ref<sui::scomponent>();
    spinner->add(0, image.get());
    spinner->set_rotation(full_turn);
    // The component's position is the point it turns about, so it is centred as if it had no size;
    // the image's offset of half a side does the rest.
    show_at(*spinner, centred(0, 0));
    return spinner;
}

clib::ref<sui::slabel> make_label(int width, int drop)
{
    auto label = clib::make_ref<sui::slabel>();
    label->set_width_height(width, label_height);
    label->set_font_size(label_font_size);
    label->set_layout(sui::sui_text_layout_center);
    // The drop is counted from the centred place: in a scene of 1000 by 600, the message is 400
    // wide and starts at x = 300 and y = 287.5 + 50 = 337.5, before conversion to whole pixels.
    const engine::point corner = centred(width, label_height);
    show_at(*label, {corner.x, corner.y + static_cast<float>(drop)});
    return label;
}

} // namespace

loading_screen::loading_screen() : spinner_picture_(engine::texture::create())
{
    // The picture is also kept as a member, so that `turn_spinner` can paint it again into the
    // same texture that the widget uses.
    spinner_picture_->load(paint_spinner());
    spinner_ = make_spinner(spinner_picture_.get());
    percent_ = make_label(percent_width, 0);
    message_ = make_label(message_width, message_drop);
    message_->set_text_utf8("首次启动解压中，请稍候...");
}

loading_screen::~loading_screen()
{
    // The widgets are hidden explicitly, as another holder of a reference could keep them alive
    // after this object's are gone.
    spinner_->hide();
    percent_->hide();
    message_->hide();
}

void loading_screen::show_progress(float progress)
{
    // The share is shown in hundredths: 0.5 gives "50%", and the 1 from `show_complete` gives
    // "100%".
    percent_->set_text_utf8(std::to_string(clib::saturate<unsigned>(progress * 100)) + '%');
}

void loading_screen::show_complete()
{
    show_progress(1);
    message_->set_text_utf8("加载完成");
}

void loading_screen::turn_spinner()
{
    if (!spinner_picture_->is_loaded()) // the context was lost, and there is no file to reload it from
        spinner_picture_->load(paint_spinner());
    float rotation = spinner_->get_rotation();
    // A rotation of 0 or less is first raised by a full turn, so 0 is set as 367.5 and -10 as
    // 357.5. At 7.5 degrees a frame, one turn takes 48 frames.
    if (rotation <= 0)
        rotation += full_turn;
    spinner_->set_rotation(rotation + degrees_per_frame);
}

} // namespace app
