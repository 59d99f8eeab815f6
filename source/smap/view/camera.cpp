/*
 * Keeps the corner of a view such that its target is in the middle, as far as the scene allows.
 */
#include "smap/view/camera.h"

#include <algorithm>

namespace smap
{

// Uses the sizes as they are now; changing a size doesn't move the corner until the next call.
void camera::set_left_top_point(float x, float y)
{
    const auto fit = [](float wanted, std::int64_t scene, std::int64_t view)
    {
        const std::int64_t room = scene - view;
        const std::int64_t centred = room / 2;
        // A scene of 2000 and a view of 800 allow 0 to 1200; a scene of 600 gives -100, a margin
        // of 100 on both sides.
        return room < 0 ? static_cast<float>(centred) : std::clamp(wanted, 0.0F, static_cast<float>(room));
    };
    corner_ = {fit(x, scene_.x, view_.x), fit(y, scene_.y, view_.y)};
}

void camera::set_view_target(sui::sbase* target)
{
    target_ = target;
    move_to_target_imm();
}

void camera::move_to_target_imm()
{
    if (!target_)
        return;
    const sui::spoint middle = target_->get_win_position();
    set_left_top_point(middle.x - static_cast<float>(view_.x) / 2, middle.y - static_cast<float>(view_.y) / 2);
}

} // namespace smap
