/*
 * Keeps a widget's animation resources, moves their frames on and draws their sprites through one
 * layer. Each draw info puts the sprites of its current frame into that layer, and the widget's
 * bounds and size are then measured from the layer, so every change of the shown sprites has to be
 * followed by `update_ani_view_rect`. Settings made on a draw info reach the sprites through
 * `update_ani_view_all`. The shared schedule lets `advance_frames` return early until the next
 * frame can be due.
 */
#include "sui/animation/animated_base.h"

#include "clib/math/saturate.h"
#include "sui/data/painters.h"
#include "sui/widget/smanager.h"

#include <algorithm>

namespace sui
{
namespace
{

/// The length of the stretch that takes in 0 as well as `start` to `start + length`.
std::int32_t length_with_origin(float start, float length)
{
    // A stretch from 10 to 60 gives 60, one from -30 to 20 gives 50, and one from -80 to -30 gives
    // 80.
    return clib::saturate<std::int32_t>(std::max(start + length, 0.0f) - std::min(start, 0.0f));
}

} // namespace

void animated_base::bounds_builder::add(const engine::sprite& shown)
{
    const srect added = box_of(shown);
    // The first sprite is its own starting box. Starting from an empty box at 0 would pull the
    // widget's position into the bounds.
    const srect known = box_.value_or(added);
    const float left = std::min(known.x, added.x);
    const float top = std::min(known.y, added.y);
    box_ = {left, top, std::max(known.x + known.width, added.x + added.width) - left,
            std::max(known.y + known.height, added.y + added.height) - top};
}

animated_base::animated_base() : sbase(sui_type_animation)
{
    layer_.set_parent_node(this);
}

std::int32_t animated_base::get_view_height_by_anchor() const
{
    // How far the sprites reach above the position: a top edge at -40 gives 40. It is negative
    // when they all lie below.
    return clib::saturate<std::int32_t>(-bounds_.y);
}

std::int32_t animated_base::get_view_width() const
{
    return length_with_origin(bounds_.x, bounds_.width);
}

std::int32_t animated_base::get_view_height() const
{
    return length_with_origin(bounds_.y, bounds_.height);
}

srect animated_base::get_view_rect() const
{
    const spoint position = get_stored_win_position();
    return {position.x + bounds_.x, position.y + bounds_.y, bounds_.width, bounds_.height};
}

bool animated_base::contain_point(spoint point) const
{
    const spoint position = get_screen_pos();
    const spoint offset{point.x - position.x, point.y - position.y};
    // The offset stays in screen units; the draw info divides by this scale itself, because click
    // bitmaps and sprite boxes need it in different ways.
    const spoint scale{get_parent_sx() * get_scale_x(), get_parent_sy() * get_scale_y()};
    return std::ranges::any_of(draw_infos_, [&](const auto& shown) { return shown->contain_point(offset, scale); });
}

void animated_base::update_point_by(engine::sprite& shown, const srect& area)
{
    const srect box = box_of(shown);
    const srect inside = box.get_intersect(area);
    const engine::rect texels = shown.get_texture_rect();
    // The texture rectangle moves by as much as is cut off at the left and top. For a sprite from
    // 10 to 60 and an area from 20 to 50, it starts 10 texels further on, is 30 wide, and the
    // sprite lands at 0.
    shown.set_texture_rect({texels.x + std::max(inside.x - box.x, 0.0f), texels.y + std::max(inside.y - box.y, 0.0f),
                            inside.width, inside.height});
    shown.set_win_position(std::max(box.x - area.x, 0.0f), std::max(box.y - area.y, 0.0f));
}

void animated_base::apply_painter(const spainter& painter)
{
    sbase::apply_painter(painter);
    // The cast is unchecked, so the painter has to be a `spainter_animation`. The sprites move to
    // the new origin only at the next `update_ani_view_all`.
    const auto& animation = static_cast<const spainter_animation&>(painter);
    origin_ = {static_cast<float>(animation.origin_x), static_cast<float>(animation.origin_y)};
}

animated_draw_info& animated_base::insert_resource(animated_resource_data& data)
{
    // The order number is not reused after a removal, so a new resource comes after the older ones
    // at equal depth. No wake is needed yet: without a state it cannot advance, and
    // `set_ani_state` wakes the schedule.
    return *draw_infos_.emplace_back(std::make_unique<animated_draw_info>(data, layer_, schedule_, ++insertions_,
                                                                          smanager::get_instance().get_anim_tick()));
}

void animated_base::remove_resource(const animated_draw_info& shown)
{
    const auto found = std::ranges::find_if(draw_infos_, [&](const auto& each) { return each.get() == &shown; });
    if (found == draw_infos_.end())
        return;
    draw_infos_.erase(found);
    // The schedule can sleep on, since one resource fewer cannot bring the next frame forward.
    update_ani_view_rect();
}

void animated_base::update_ani_view_all()
{
    // One reading of the clock for all, so that their frames start together.
    const std::uint32_t now = smanager::get_instance().get_anim_tick();
    for (const auto& shown : draw_infos_)
        shown->update_ani_view(origin_, now);
    update_ani_view_rect();
}

void animated_base::update_ani_view_rect()
{
    bounds_builder all;
    for (const engine::sprite* shown : layer_.get_sprites())
        all.add(*shown);
    bounds_ = all.bounds();
    set_width_height(clib::saturate<std::int32_t>(bounds_.width), clib::saturate<std::int32_t>(bounds_.height));
}

void animated_base::advance_frames(std::uint32_t now)
{
    if (stopped_ || schedule_.is_quiet(now))
        return;
    bool changed = false;
    std::uint32_t quiet_for = UINT32_MAX;
    for (const auto& shown : draw_infos_)
    {
        // `|=` does not short-circuit, so the remaining resources still advance after one has
        // changed.
        changed |= shown->advance(now);
        quiet_for = std::min(quiet_for, shown->quiet_for(now));
    }
    // The earliest resource decides: with 40 and 90 left, the next look is after 40. With nothing
    // able to advance, the value stays at UINT32_MAX until something wakes the schedule.
    schedule_.sleep(now, quiet_for);
    if (changed)
        update_ani_view_rect();
}

void animated_base::draw_sprites(bool gray)
{
    for (engine::sprite* shown : layer_.get_sprites())
    {
        // Worked out anew from the node alpha at each draw, so the widget's fading does not build
        // up from one draw to the next.
        shown->set_opacity(
            clib::saturate<std::uint8_t>(get_render_alpha() * static_cast<float>(shown->get_node_alpha())));
        shown->set_gray(gray);
    }
    layer_.render();
}

} // namespace sui
