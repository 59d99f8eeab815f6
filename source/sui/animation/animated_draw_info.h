// One resource as an animation shows it: its state, frame and timing, and its sprites. GL thread only.
// Times are those of the UI manager's animation clock.
#pragma once

#include "engine/scene/layer.h"
#include "sui/animation/animated_resource_data.h"
#include "sui/widget/sbase.h"

namespace sui
{

/// From a state that a resource may lack to the one shown in its place.
using spare_map = std::map<std::uint16_t, std::uint16_t>;

/// How long none of a widget's resources can go on to another frame, so that the updates before then need not look
/// at any of them. Whatever changes a resource's timing wakes it.
class frame_schedule
{
public:
    /// Until `sleep`, every update looks at the resources.
    void wake() { quiet_for_ = 0; }
    void sleep(std::uint32_t now, std::uint32_t quiet_for)
    {
        checked_ = now;
        quiet_for_ = quiet_for;
    }

    /// Exact in the clock's 32-bit arithmetic, as the resources' own test is.
    bool is_quiet(std::uint32_t now) const { return now - checked_ < quiet_for_; }

private:
    std::uint32_t checked_ = 0;
    std::uint32_t quiet_for_ = 0;
};

class animated_draw_info
{
public:
    static constexpr std::uint16_t no_state = 0xFFFF;
    static constexpr std::uint16_t no_interval = 0xFFFF;
    static constexpr std::uint8_t no_frame = 255;

    /// Sprites of equal depth are drawn by `order`, and then as the file lists them.
    animated_draw_info(animated_resource_data& data, engine::layer& layer, frame_schedule& schedule,
                       std::uint32_t order, std::uint32_t now);

    const animated_resource_data& get_data() const { return *data_.get(); }

    /// These three take effect at the next `update_ani_view`. `interval` stands in for the state's own.
    void set_ani_state(std::uint16_t state, const spare_map& spares, bool flip, std::uint16_t interval,
                       bool can_be_hit);
    void set_ani_offsety(std::int32_t offset) { offset_y_ = offset; }
    void set_visible(bool visible) { visible_ = visible; }

    std::uint16_t get_ani_state() const { return state_id_; }
    std::int32_t get_ani_offsety() const { return offset_y_; }
    bool get_visiible() const { return visible_; }

    /// Of the state that is shown, for `no_state`; `no_frame` when the resource lacks the state.
    std::uint8_t get_frame_count(std::uint16_t state = no_state) const;

    /// Restarts the loop too. It is refused while the resource is stopped.
    bool set_ani_frame(std::uint8_t frame, std::uint32_t now);
    std::uint8_t get_ani_frame() const { return frame_; }

    /// Stopping shows `frame`, modulo the number of frames, at once.
    void set_stop(bool stop, std::uint8_t frame);
    bool get_stop() const { return stopped_; }

    bool is_frame_start() const { return state_ && frame_ == 0; }
    bool is_frame_end() const { return state_ && frame_ == state_->frame_count() - 1; }

    /// The number of loops completed by `now`, which are then counted off.
    std::uint32_t take_loops(std::uint32_t now);
    void restart_loop(std::uint32_t now) { loop_start_ = now; }

    /// Shows the current frame with the current settings, from `now` on.
    void update_ani_view(spoint origin, std::uint32_t now);

    /// Goes on by one frame when its time is up, however late that is; true when it did.
    bool advance(std::uint32_t now);

    /// How long from `now` `advance` will refuse, as long as nothing changes; UINT32_MAX while it cannot advance at
    /// all.
    std::uint32_t quiet_for(std::uint32_t now) const;

    /// The sprites of the frame that is shown.
    std::span<const std::unique_ptr<engine::sprite>> get_curr_render_lst() const { return shown_; }

    /// `offset` is from the animation's position on the screen, where it is drawn with `scale`.
    bool contain_point(spoint offset, spoint scale) const;

private:
    using sprite_list = clib::vector<std::unique_ptr<engine::sprite>>; // one for each piece that can be drawn

    std::uint32_t interval() const;
    const animated_element_data* drawable_element(const animated_piece& piece) const;
    void place_sprites(spoint origin);
    void show_frame();
    bool cbb_is_contain_point(const click_bitmap_data& click, spoint offset, spoint scale) const;

    resource_use data_;
    engine::layer& layer_;
    frame_schedule& schedule_;
    const std::uint32_t order_;

    const animated_state_data* state_ = nullptr;
    std::uint16_t state_id_ = 0;
    std::uint16_t interval_override_ = no_interval;
    std::uint8_t frame_ = 0;
    bool flip_ = false;
    bool can_be_hit_ = true;
    bool stopped_ = false;
    bool visible_ = true;
    std::int32_t offset_y_ = 0;
    std::uint32_t frame_start_ = 0;
    std::uint32_t loop_start_;

    std::map<std::uint16_t, clib::vector<sprite_list>> sprites_by_state_; // made when a state is first shown
    const clib::vector<sprite_list>* frames_ = nullptr;                   // of the state that is shown
    std::span<const std::unique_ptr<engine::sprite>> shown_;
};

/// Where a sprite lies, in window units from its animation's position.
srect box_of(const engine::sprite& shown);

} // namespace sui
