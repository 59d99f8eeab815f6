// A window on a scene that keeps a widget in its middle. Games move the map view from Lua instead. GL thread only.
#pragma once

#include "smap/grid/coordinates.h"
#include "sui/widget/sbase.h"

namespace smap
{

class camera
{
public:
    void set_scene_size(std::int32_t width, std::int32_t height) { scene_ = {width, height}; }
    void set_view_size(std::int32_t width, std::int32_t height) { view_ = {width, height}; }

    /// The camera always moves at once.
    void set_move_speed(std::int32_t /*speed*/) {}

    /// The view stays inside the scene, or has a smaller scene in its middle.
    void set_left_top_point(float x, float y);
    float get_left_point() const { return corner_.x; }
    float get_top_point() const { return corner_.y; }

    void set_view_target(sui::sbase* target);
    sui::sbase* get_view_target() const { return target_.get(); }

    void move_to_target_imm();
    void update(std::uint32_t /*tick*/) { move_to_target_imm(); }

private:
    grid_point scene_;
    grid_point view_;
    sui::spoint corner_;
    clib::ref<sui::sbase> target_;
};

} // namespace smap
