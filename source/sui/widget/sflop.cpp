/*
 * Shows a window of items side by side, scaled and stacked by depth, and steps through them as a
 * finger drags. items_ holds the whole list in order, while shown_items_ holds the visible part,
 * sorted for drawing. Changes to the list and drag steps mark layout_dirty_, and the next visit
 * while shown rebuilds the window from current_index_. Touches are offered to the script first; a
 * step of the window takes the touch away from the child that had it.
 */
#include "sui/widget/sflop.h"

#include "clib/math/saturate.h"
#include "sui/data/container_records.h"
#include "sui/widget/child_walk.h"
#include "sui/widget/local_space.h"

namespace sui
{

sflop::~sflop()
{
    remove_all();
}

void sflop::apply_record(const sdata& record)
{
    scomponent::apply_record(record);
    const auto& flop = static_cast<const sdata_flop&>(record);
    current_index_ = flop.current_index;
    window_size_ = flop.window_size;
    interval_x_ = flop.interval_x;
    interval_y_ = flop.interval_y;
    interval_scale_ = {flop.interval_scale_x, flop.interval_scale_y};
    mode_ = static_cast<stacking>(flop.mode);
    fixed_ = flop.fixed != 0;
    step_distance_ = flop.step_distance;
}

bool sflop::insert(sbase* item, std::uint32_t index)
{
    if (!item || !can_hold(*item))
        return false;
    insert_at(items_, index, {*this, *item});
    layout_dirty_ = true;
    return true;
}

bool sflop::remove(sbase* item)
{
    const auto position = position_of(items_, item);
    // Null counts as removed and gives true; a widget that is not in the list gives false.
    return position == items_.end() ? !item : remove(static_cast<std::uint32_t>(position - items_.begin()));
}

bool sflop::remove(std::uint32_t index)
{
    if (index >= items_.size())
        return true;
    // Held because erasing the entry and the shown reference could otherwise release the item
    // before stop_run and disown.
    const clib::ref<sbase> item = items_[index];
    items_.erase(items_.begin() + index);
    // layout starts only the items it shows, so only those are stopped.
    if (erase_first(shown_items_, item.get()))
        item->stop_run();
    disown(*item);
    layout_dirty_ = true;
    return true;
}

bool sflop::remove_all()
{
    clear_shown_items();
    // items_ is already empty while the items are disowned, so code that looks at the list
    // meanwhile finds none of them.
    for (const child_ref& item : std::exchange(items_, {}))
        disown(*item);
    layout_dirty_ = true;
    return true;
}

void sflop::clear_shown_items()
{
    for (const clib::ref<sbase>& item : std::exchange(shown_items_, {}))
        item->stop_run();
}

// Depth for a place counted from 1. A window of 5 has its summit at 2, so places 1 to 5 give 2 to
// 6 when rising, 5 to 1 when falling, 1, 2, 1, 0, -1 for peak and 0, -1, 0, 1, 2 for valley. An
// unknown mode leaves 1.
std::int32_t sflop::get_depth(std::int64_t place) const
{
    const std::int64_t window = window_size_;
    const std::int64_t summit = (window + 1) / 2 - 1; // the smallest windows have none, and only climb
    const std::int64_t height = summit > 0 && place > summit ? 2 * summit - place : place;

    std::int64_t depth = 1;
    switch (mode_)
    {
    case stacking::rising:
        depth = place + 1;
        break;
    case stacking::falling:
        depth = window + 1 - place;
        break;
    case stacking::peak:
        depth = height;
        break;
    case stacking::valley:
        depth = 1 - height;
        break;
    }
    return clib::saturate<std::int32_t>(static_cast<double>(depth));
}

void sflop::layout()
{
    if (!std::exchange(layout_dirty_, false))
        return;
    clear_shown_items();
    if (items_.empty())
        return;

    // Removals can leave the index past the end. The return above for an empty list keeps size() -
    // 1 from wrapping.
    current_index_ = std::min(current_index_, items_.size() - 1);
    std::int32_t full_size_depth = 1;
    for (std::size_t index = current_index_; index < items_.size() && shown_items_.size() < window_size_; ++index)
    {
        shown_items_.push_back(items_[index]);
        const std::int32_t depth = get_depth(std::ssize(shown_items_));
        items_[index]->set_zorder_in_map(depth);
        // Falling keeps depth 1 as the full size; the other modes use the greatest depth shown,
        // but at least 1.
        if (mode_ != stacking::falling)
            full_size_depth = std::max(full_size_depth, depth);
    }

    double x = 0;
    for (const clib::ref<sbase>& item : shown_items_)
    {
        // Each depth below the full size takes off one interval. With depths up to 6 and an
        // interval of 0.1, depth 2 is 4 steps away and gets a scale of 0.6.
        const float steps = static_cast<float>(full_size_depth) - static_cast<float>(item->get_zorder_in_map());
        const spoint scale{1 - steps * interval_scale_.x, 1 - steps * interval_scale_.y};
        const float lost_height = static_cast<float>(item->get_height()) * (1 - scale.y);
        item->set_parent(this, true);
        item->set_scale(scale.x, scale.y);
        // Half the lost height centres the item: 100 units at scale 0.8 lose 20 and move down by
        // 10.
        item->set_position(clib::saturate<std::int32_t>(x), clib::saturate<std::int32_t>(lost_height / 2));
        item->start_run();
        x += static_cast<double>(item->get_width()) + interval_x_;
    }
    // Sorted only after placing, since x follows the list order. Equal depths keep that order: the
    // peak depths 1, 2, 1, 0, -1 are drawn as items 5, 4, 1, 3, 2.
    std::ranges::stable_sort(shown_items_, {}, &sbase::get_zorder_in_map);
}

void sflop::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    place(pass);
    const local_space space{*this};
    const draw_pass children = child_pass(pass);
    // The component's own frame is drawn first, so the items lie over it.
    frame_visit(children);
    layout();
    visit_each(shown_items_, children);
}

bool sflop::check_move_process(touch_list touches)
{
    // Follows the finger that began the drag, by its id; other fingers do not move the window.
    const stouch* finger = drag_ && !fixed_ ? find_touch(touches, drag_->finger.id) : nullptr;
    if (!finger)
        return false;

    float& movement = drag_->movement;
    movement += finger->location.x - drag_->finger.location.x;
    drag_->finger = *finger;

    const std::size_t before = current_index_;
    if (movement > 0)
    {
        // With a step distance of 50, a movement of 120 makes two steps and keeps 20 for the next
        // move. At either end of the list the surplus stays in movement, so dragging back has to
        // use it up first.
        for (; movement > step_distance_ && current_index_ + 1 < items_.size(); ++current_index_)
            movement -= step_distance_;
    }
    else
    {
        for (; -movement > step_distance_ && current_index_ > 0; --current_index_)
            movement += step_distance_;
    }
    const bool stepped = current_index_ != before;
    layout_dirty_ |= stepped;
    return stepped;
}

bool sflop::on_touch_begin(touch_list touches)
{
    if (!check_touch(touches))
        return false;
    drag_.reset();
    // A script that takes the touch leaves no drag behind, so later moves cannot step the window.
    if (call_script_begin(touches).value_or(false))
        return true;
    if (!touches.empty())
        drag_ = drag{touches.front()};
    pick_event_child(touches);
    return true;
}

bool sflop::on_touch_move(touch_list touches)
{
    if (!check_touch(touches))
        return false;
    // A move taken by the script skips check_move_process, so the drag still measures from the
    // last position it saw. A move too short for a step goes to the child.
    if (!call_script_move(touches).value_or(false) && !check_move_process(touches))
        return move_current_item(touches);
    canel_current_item(touches);
    return true;
}

bool sflop::on_touch_end(touch_list touches)
{
    // An end that fails check_touch is handled as a cancel.
    return check_touch(touches) ? end_current_item(touches) : on_touch_canel(touches);
}

bool sflop::on_touch_canel(touch_list touches)
{
    call_script_canel(touches);
    canel_current_item(touches);
    drag_.reset();
    return true;
}

} // namespace sui
