// A carousel: a window of its items side by side, each scaled by its depth, which a sideways drag moves along.
// GL thread only.
#pragma once

#include "sui/widget/scomponent.h"

namespace sui
{

/// The items get no touches; the children of its frames, which are drawn behind them, do.
class sflop final : public scomponent
{
public:
    sflop() : scomponent(sui_type_flop) {}
    ~sflop() override;

    /// False for null, and for an item that the flop cannot hold. An index beyond the last item appends.
    bool insert(sbase* item, std::uint32_t index = UINT32_MAX);

    /// False only for a widget that is no item.
    bool remove(sbase* item);
    bool remove(std::uint32_t index);
    bool remove_all();

    // These show after the next insertion, removal or step.

    /// The gap between shown items. The y is only kept.
    void set_interval_x(std::int32_t gap) { interval_x_ = gap; }
    void set_interval_y(std::int32_t gap) { interval_y_ = gap; }
    std::int32_t get_interval_x() const { return interval_x_; }
    std::int32_t get_interval_y() const { return interval_y_; }

    /// The scale that an item loses with each step of depth.
    void set_interval_scale(float x, float y) { interval_scale_ = {x, y}; }
    void set_interval_scale_x(float x) { interval_scale_.x = x; }
    void set_interval_scale_y(float y) { interval_scale_.y = y; }
    float get_interval_scale_x() const { return interval_scale_.x; }
    float get_interval_scale_y() const { return interval_scale_.y; }

    bool on_touch_begin(touch_list touches) override;
    bool on_touch_move(touch_list touches) override;
    bool on_touch_end(touch_list touches) override;
    bool on_touch_canel(touch_list touches) override;

private:
    /// How depth runs from left to right. With any other number, all items lie equally deep.
    enum class stacking : std::uint8_t
    {
        rising = 1,
        falling = 2,
        peak = 3,
        valley = 4,
    };

    struct drag
    {
        stouch finger;
        float movement = 0; ///< not yet turned into steps
    };

    void apply_record(const sdata& record) override;
    void on_visit(const draw_pass& pass) override;

    void layout();
    void clear_shown_items();

    /// Of the item at a place in the window, from 1. Higher ones are drawn later.
    std::int32_t get_depth(std::int64_t place) const;

    /// Follows the finger; true when that has moved the window.
    bool check_move_process(touch_list touches);

    child_list items_;
    widget_list shown_items_; ///< in drawing order
    std::size_t current_index_ = 0;
    std::uint32_t window_size_ = 5;
    std::int32_t interval_x_ = 0;
    std::int32_t interval_y_ = 0;
    spoint interval_scale_;
    stacking mode_ = stacking::peak;
    bool fixed_ = false;
    bool layout_dirty_ = false;
    float step_distance_ = 15;
    std::optional<drag> drag_;
};

} // namespace sui
