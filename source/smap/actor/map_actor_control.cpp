/*
 * Joins a figure's control to the map's path finding and carries its labels as children of the
 * animation. A target becomes a pixel path from where the figure stands, and the control gets that
 * path without its first point. Labels move only in `reset_font_location`, so it has to follow a
 * change of text, height or side.
 */
#include "smap/actor/map_actor_control.h"

#include "clib/math/saturate.h"
#include "smap/map_manager.h"
#include "sui/animation/sanimation.h"
#include "sui/font/font_util.h"
#include "sui/widget/slabel.h"

namespace smap
{
namespace
{

// Without a text the height counts as 0, so a title moves up into the place of an empty name.
double height_of(const sui::slabel& label)
{
    return sui::font_util::get_font_item_len(label.get_text_utf8()) == 0 ? 0 : label.get_height();
}

void centre_at(sui::slabel& label, double top)
{
    if (height_of(label) != 0)
        label.set_position(-(label.get_width() / 2), clib::saturate<std::int32_t>(top));
}

} // namespace

map_actor_control::map_actor_control() : name_(clib::make_ref<sui::slabel>()), title_(clib::make_ref<sui::slabel>())
{
    control_->get_animation().add(0, name_.get());
    control_->get_animation().add(0, title_.get());
}

map_actor_control::~map_actor_control()
{
    // Others may hold the control longer than the actor lives, so the labels are taken off its
    // animation.
    control_->get_animation().remove_child(name_.get());
    control_->get_animation().remove_child(title_.get());
}

void map_actor_control::set_des_pos(grid_point target)
{
    map_view_manager& map = map_manager::get_instance().get_view_manager();
    // Both stored paths are replaced even when no way is found; only the walk under way is kept.
    pixel_path_ = map.find_path(control_->get_pixel_position(), target, true);
    logic_path_ = map.convert_to_direct_logic_point(pixel_path_);
    if (!pixel_path_.empty())
        set_move_path(pixel_path_, true);
}

void map_actor_control::set_move_path(point_list points, bool pixel, std::optional<std::int32_t> lone_end)
{
    if (!pixel)
    {
        points = map_manager::get_instance().get_view_manager().convert_to_pixel_point(std::move(points));
        lone_end.reset();
    }
    // A single point leaves an empty span, which stops the figure. No points must skip nothing, as
    // there is no first one to drop.
    control_->set_des_lst(std::span{points}.subspan(points.empty() ? 0 : 1), lone_end);
}

void map_actor_control::reset_font_location()
{
    // With a height of 100, a name of 20 and a title of 16, the name starts at -136 and the title
    // at -116, ending at -100.
    const double top = text_on_top_ ? -(height_ + height_of(*name_) + height_of(*title_)) : 0;
    centre_at(*name_, top);
    centre_at(*title_, top + height_of(*name_));
}

} // namespace smap
