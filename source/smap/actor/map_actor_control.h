// An actor: a figure that finds its own way across the map, with a name and a title. GL thread only.
#pragma once

#include "smap/actor/animated_control.h"

namespace sui
{
class slabel;
}

namespace smap
{

class map_actor_control : public clib::refobject
{
public:
    static clib::ref<map_actor_control> create() { return clib::make_ref<map_actor_control>(); }

    map_actor_control();
    ~map_actor_control() override;

    animated_control& get_ani_ctrl() const { return *control_; }

    /// Starts a walk to a pixel point. When there is no way, the figure goes on as before.
    void set_des_pos(grid_point target);

    /// The path that the last `set_des_pos` found, from its start.
    const point_list& get_curr_logic_path() const { return logic_path_; }
    const point_list& get_curr_pixel_path() const { return pixel_path_; }

    /// Starts a walk along pixel or logic points, of which the first is where it begins. Fewer than two stop it. A
    /// lone last number stays at the end of a pixel path; logic points are converted without it.
    void set_move_path(point_list points, bool pixel, std::optional<std::int32_t> lone_end = {});

    sui::slabel& get_name() const { return *name_; }
    sui::slabel& get_title() const { return *title_; }

    /// The labels stand below the figure's position, or on top of a figure of this height.
    void set_height(std::int32_t height) { height_ = height; }
    void set_text_is_show_top(bool on_top) { text_on_top_ = on_top; }

    /// Centres the labels that have a text, the name above the title.
    void reset_font_location();

private:
    clib::ref<animated_control> control_ = animated_control::create();
    clib::ref<sui::slabel> name_;
    clib::ref<sui::slabel> title_;
    point_list logic_path_;
    point_list pixel_path_;
    std::int32_t height_ = 0;
    bool text_on_top_ = false;
};

} // namespace smap
