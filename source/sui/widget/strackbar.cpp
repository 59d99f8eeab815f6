/*
 * Keeps a bar's value and the x of its track in step, both ways: a set value places the track
 * through `init_track`, and a dragged track yields the value through `slide`. `drag_` remembers
 * the finger and the starting point, so that a cancel can restore both.
 */
#include "sui/widget/strackbar.h"

#include "sui/widget/local_space.h"

#include <cmath>

namespace sui
{

void strackbar::apply_record(const sdata& record)
{
    sprogress::apply_record(record);
    init_track();
}

void strackbar::apply_painter(const spainter& painter)
{
    sprogress::apply_painter(painter);
    init_track();
}

void strackbar::change_value(std::int32_t value)
{
    sprogress::change_value(value);
    init_track();
}

void strackbar::init_track()
{
    // The track's own width is left out of the distance it can travel.
    if (const clib::ref<sbase> track = get_track(); track && get_range() != 0)
        move_track(get_filled(static_cast<double>(get_width()) - track->get_width()) + get_track_offset_x());
}

void strackbar::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    place(pass);
    const local_space space{*this};
    const draw_pass children = child_pass(pass);
    frame_visit(children);
    // Visited after the frame, so the track is drawn over it.
    if (const clib::ref<sbase> track = get_track())
        track->visit(children);
}

bool strackbar::grab_track(touch_list touches)
{
    const clib::ref<sbase> track = get_track();
    if (!is_show() || !track || touches.empty() || !track->check_touch(touches))
        return false;
    drag_ = {touches.front().id, track->get_x(), get_cur_value()};
    return true;
}

bool strackbar::on_touch_begin(touch_list touches)
{
    if (grab_track(touches))
        return true;
    if (!check_touch(touches))
        return false;
    // The script may have moved the track, hence the second try. Failing that, the touch is still
    // taken if there is a track.
    return call_script_begin(touches).value_or(false) || grab_track(touches) || get_track();
}

/// The first finger slides the track even when it came down beside it.
bool strackbar::on_touch_move(touch_list touches)
{
    if (!check_touch(touches))
        return true;
    if (const clib::ref<sbase> track = get_track())
    {
        const stouch* finger = find_touch(touches, drag_ ? drag_->touch_id : 0);
        slide(*track, finger ? finger->location.x - finger->previous_location.x : 0);
    }
    call_script_move(touches);
    return true;
}

void strackbar::slide(const sbase& track, float distance)
{
    const double room = get_width() - static_cast<double>(track.get_width()) * track.get_scale_x();
    if (room <= 0 || get_range() == 0)
        return;
    const double x = std::trunc(track.get_x() + static_cast<double>(distance));
    // With a room of 180, a range of 100 and no offset, x = 90 gives 50 steps. Steps outside the
    // range leave value and track as they were.
    const double steps = std::trunc((x - get_track_offset_x()) * get_range() / room);
    if (steps >= 0 && steps <= get_range())
    {
        // The override here would snap the track to the value's place, and small moves within one
        // step would be lost.
        sprogress::change_value(static_cast<std::int32_t>(get_min() + steps));
        move_track(x);
    }
}

bool strackbar::on_touch_end(touch_list touches)
{
    // The drag ends even if the track is gone.
    if (!std::exchange(drag_, std::nullopt) || !get_track())
        return false;
    call_script_end(touches);
    return true;
}

bool strackbar::on_touch_canel(touch_list touches)
{
    call_script_canel(touches);
    if (drag_ && get_track())
    {
        sprogress::change_value(drag_->start_value);
        move_track(drag_->start_x);
    }
    // Clears the drag.
    return on_touch_end(touches);
}

clib::ref<sbase> strackbar::choose_drag_target(sbase* dragged, touch_list touches)
{
    const clib::ref<sbase> track = get_track();
    return track && track->on_drag_enter(dragged, touches) ? track : sprogress::choose_drag_target(dragged, touches);
}

} // namespace sui
