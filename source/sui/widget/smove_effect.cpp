/*
 * Turns timed moves and finger travel into one scroll position, `real_distance_`, and derives from
 * it where the content is drawn. The move functions reduce their arguments to a start, a speed, an
 * acceleration and a duration, which start() stores with the current tick. step_move() computes
 * the position afresh from the time elapsed since then, so uneven frames add up no error, and lets
 * check_move() start a bounce when a move ends beyond an end. A drag runs through press(),
 * follow(), drag_step() and release(), which share `drag_`.
 */
#include "sui/widget/smove_effect.h"

#include "clib/math/saturate.h"
#include "clib/time/time_ex.h"
#include "sui/data/container_records.h"
#include "sui/widget/script_events.h"

#include <algorithm>
#include <cmath>

namespace sui
{
namespace
{

std::int32_t position_after(std::int32_t from, float speed, float acceleration, double time)
{
    const auto elapsed = static_cast<float>(time);
    // The way under a constant acceleration: speed 2 and acceleration -0.125 over 8 ms give 16 - 4
    // = 12.
    const float way = speed * elapsed + acceleration * elapsed * elapsed / 2;
    return clib::saturate<std::int32_t>(from + static_cast<double>(clib::saturate<std::int64_t>(way)));
}

double way_between(std::int32_t from, std::int32_t to)
{
    return static_cast<double>(to) - from;
}

} // namespace

void smove_effect::apply_move_settings(const sdata_list& record)
{
    need_boundary_ = record.need_boundary;
    overshoot_ = record.overshoot;
    pull_distance_ = record.pull_distance;
    move_action_length_ = record.move_action_length;
    move_return_time_ = record.move_return_time;
    inertia_time_ = record.inertia_time;
}

void smove_effect::move_effect(std::int32_t from, std::int32_t to, std::uint32_t time, float speed)
{
    if (from == to || (time == 0 && speed == 0))
        return;

    const auto way = static_cast<float>(way_between(from, to));
    // A way of -300 at speed -0.5 takes 600 ms. A speed that points away from `to` gives a
    // negative quotient, which ends as a duration of 0, and nothing starts.
    const std::uint32_t duration = time > 0 ? time : clib::saturate<std::uint32_t>(way / speed);
    if (duration == 0)
        return;

    stop_move();
    // calc_can_move_end() judges a target against `real_distance_`, so that has to stand at `from`
    // first.
    real_distance_ = from;
    if (calc_can_move_end(to) == to)
        start({from, time > 0 ? way / static_cast<float>(time) : speed, 0, static_cast<double>(duration), to});
}

void smove_effect::move_svt(std::int32_t from, std::int32_t to, float speed, std::uint32_t time)
{
    const std::int32_t limit = calc_can_move_end(to);
    if (time == 0 || limit == from)
        return;
    const double duration = time;
    // The equation of position_after() solved for the acceleration: from 0 to -100 at speed -5 in
    // 10 ms gives (-100 + 50) * 2 / 100 = -1.
    const double acceleration = (way_between(from, limit) - speed * duration) * 2 / (duration * duration);
    start({from, speed, static_cast<float>(acceleration), duration, limit});
}

void smove_effect::move_sat(std::int32_t from, std::int32_t to, float acceleration, std::uint32_t time)
{
    if (time != 0 && calc_can_move_end(to) != from)
        start({from, -acceleration * static_cast<float>(time), acceleration, static_cast<double>(time)});
}

void smove_effect::move_sva(std::int32_t from, std::int32_t to, float speed, float acceleration)
{
    const std::int32_t limit = calc_can_move_end(to);
    if (acceleration == 0 || limit == from)
        return;

    // Both times solve the equation of position_after(). From -16 to 0 with speed 10 and
    // acceleration -2 the root is 6 and the times are 2 and 8, of which 2 is taken. If the way can
    // never be covered, the root is NaN, which fails the test below, and nothing starts.
    const double root = std::sqrt(std::pow(speed, 2.0) + 2.0 * acceleration * way_between(from, limit));
    for (const double time : {(root - speed) / acceleration, (-root - speed) / acceleration})
    {
        if (time > 0)
            return start({from, speed, acceleration, std::trunc(time), limit});
    }
}

void smove_effect::move_vat(float speed, float acceleration, std::uint32_t time)
{
    if (acceleration != 0)
        start_from_here(speed, acceleration, time);
}

void smove_effect::move_vvt(float start_speed, float end_speed, std::uint32_t time)
{
    if (time != 0 && start_speed != end_speed)
        start_from_here(start_speed, (end_speed - start_speed) / static_cast<float>(time), time);
}

void smove_effect::move_vva(float start_speed, float end_speed, float acceleration)
{
    if (acceleration != 0)
        start_from_here(start_speed, acceleration,
                        clib::saturate<std::uint32_t>((end_speed - start_speed) / acceleration));
}

void smove_effect::start_from_here(float speed, float acceleration, double duration)
{
    // The end of the whole curve is checked in advance. A move that would end too far out, or
    // where it began, does not start, and one that is already running goes on.
    if (calc_can_move_end(position_after(real_distance_, speed, acceleration, duration)) != real_distance_)
        start({real_distance_, speed, acceleration, duration});
}

void smove_effect::start(const motion& move)
{
    real_distance_ = move.from;
    motion_ = move;
    motion_->start_tick = clib::time_ex::get_tick();
}

bool smove_effect::step_move()
{
    if (!motion_)
        return false;

    const motion move = *motion_;
    // The cap keeps a late frame from running past the end of the curve, and makes the comparison
    // below exact.
    const double elapsed = std::min(static_cast<double>(clib::time_ex::get_tick() - move.start_tick), move.duration);
    const bool time_is_up = elapsed == move.duration;
    const std::int32_t on_curve = position_after(move.from, move.speed, move.acceleration, elapsed);
    const std::int32_t position = time_is_up ? move.lands_on.value_or(on_curve) : on_curve;
    // A bounce starts beyond an end, so it skips the boundary check. Another move that is refused
    // here stands still while its time runs on.
    if (move.returning || may_move_to(position))
        real_distance_ = position;
    // This has to come before the overshoot test, which reads the display offset that the owner's
    // layout works out.
    on_scrolled();

    if (!time_is_up && (move.returning || !is_at_full_overshoot()))
        return false;
    // The finished move is cleared first, so is_move() below tells whether check_move() has
    // started a bounce.
    stop_move();
    check_move();
    return !is_move();
}

void smove_effect::move_end(const sbase& owner) const
{
    script_move_effect_end(owner, move_end_script_);
}

double smove_effect::end_position() const
{
    const scroll_axis axis = get_scroll_axis();
    return std::min(axis.view - axis.content, 0.0);
}

std::int32_t smove_effect::calc_can_move_end(std::int32_t target) const
{
    // With a pull distance of 100, a target of 150 is refused from 0 but accepted from 200,
    // because from there it leads back toward the content.
    const bool past_start = target > pull_distance_ && target >= real_distance_;
    const bool past_end = target < 0 && end_position() - target >= pull_distance_ && target < real_distance_;
    return need_boundary_ && (past_start || past_end) ? real_distance_ : target;
}

bool smove_effect::may_move_to(std::int32_t position) const
{
    if (!need_boundary_)
        return true;
    if (position > 0)
        return position <= pull_distance_ || position < real_distance_;
    return end_position() - position < pull_distance_ || position >= real_distance_;
}

/// How far a pull beyond an end shows: a parabola that levels off at the overshoot.
double smove_effect::stretch(double pull, bool whole_terms) const
{
    if (pull >= pull_distance_)
        return overshoot_;
    // With an overshoot of 50 and a pull distance of 100, a pull of 50 gives 50 - 12.5. That shows
    // as 38 when the terms are cut one by one, and as 37 when the difference is cut. At a pull of
    // 100 the curve reaches 50 and joins the flat part above.
    const double rise = 2 * overshoot_ * pull / pull_distance_;
    const double fall = pull * pull * overshoot_ / (pull_distance_ * pull_distance_);
    return whole_terms ? std::trunc(rise) - std::trunc(fall) : std::trunc(rise - fall);
}

void smove_effect::update_display_offset()
{
    const double end = end_position();
    double offset = real_distance_;
    if (need_boundary_ && offset > 0)
        offset = stretch(offset, get_scroll_axis().along_x);
    else if (need_boundary_ && offset < end)
        offset = end - stretch(end - offset, false);
    display_offset_ = clib::saturate<std::int32_t>(offset);
}

bool smove_effect::is_at_full_overshoot() const
{
    if (!need_boundary_ || display_offset_ == 0)
        return false;
    if (display_offset_ > 0)
        return display_offset_ >= overshoot_ && real_distance_ >= overshoot_;
    return real_distance_ < display_offset_ && end_position() - display_offset_ >= overshoot_;
}

std::optional<std::int32_t> smove_effect::get_resting_position() const
{
    // With the end at -200, a position of 30 rests at 0 and one of -250 at -200, while -50 needs
    // no move. end_position() is never above 0, so the bounds are in order.
    const std::int32_t resting = std::clamp(real_distance_, clib::saturate<std::int32_t>(end_position()), 0);
    return resting == real_distance_ ? std::nullopt : std::optional{resting};
}

void smove_effect::check_move()
{
    const std::optional<std::int32_t> resting = get_resting_position();
    if (!resting || !need_boundary_ || move_return_time_ == 0)
        return;
    const double time = move_return_time_;
    // Twice the average speed, slowed evenly to 0, covers the way just as the time is up. From 60
    // to 0 in 300 ms it starts at -0.4, and after 150 ms the position is 15.
    const double speed = 2 * way_between(real_distance_, *resting) / time;
    start({real_distance_, static_cast<float>(speed), static_cast<float>(-speed / time), time, resting, true});
}

void smove_effect::press(touch_list touches)
{
    drag_ = {};
    drag_.tick = clib::time_ex::get_tick();
    if (!touches.empty())
        drag_.finger = touches.front();
}

bool smove_effect::follow(touch_list touches, float threshold, travel_unit unit)
{
    const stouch* finger = drag_.finger ? find_touch(touches, drag_.finger->id) : nullptr;
    if (!finger)
        return false;

    const spoint before = drag_.finger->location;
    const float exact = get_scroll_axis().along_x ? finger->location.x - before.x : finger->location.y - before.y;
    const float travel = unit == travel_unit::exact ? exact : std::trunc(exact);
    // Until the drag begins, the noted finger stays where it was pressed, so small steps add up.
    // With a threshold of 10, moves to 6 and then 12 points from the press begin the drag with a
    // travel of 12.
    if (!drag_.begun && std::abs(travel) <= threshold)
        return false;

    const std::uint64_t now = clib::time_ex::get_tick();
    drag_ = {*finger, true, travel, now, now - drag_.tick};
    return true;
}

bool smove_effect::drag_step()
{
    const auto position = clib::saturate<std::int32_t>(static_cast<double>(real_distance_) + drag_.travel);
    const bool allowed = may_move_to(position);
    if (allowed)
        real_distance_ = position;
    on_scrolled();
    return allowed;
}

void smove_effect::release()
{
    const bool allowed = drag_step();
    const drag ended = std::exchange(drag_, {});
    // A travel of 16 in 8 ms starts the glide at speed 2. A press that never became a drag has an
    // interval of 0 and goes to check_move(), which also resumes a bounce that the press had
    // stopped.
    if (allowed && ended.interval != 0 && !get_resting_position())
        move_vvt(ended.travel / static_cast<float>(ended.interval), 0, inertia_time_);
    else
        check_move();
}

} // namespace sui
