/*
 * Moves an animated figure in two separate ways and lets scripts choose its look. On the map,
 * set_des_pos and set_des_lst set targets, and update_in_map walks towards them by the time
 * passed, calling script hooks when a walk starts, goes on and ends. In battles, update_in_battle
 * plays timed sets from sets_, each of which may carry the figure to a place within a duration.
 * Both ways write the position of the same animation_. Hooks go through call_hook, which runs them
 * on the engine bound by init_script_engine.
 */
#include "smap/actor/animated_control.h"

#include "clib/math/saturate.h"
#include "clib/script/script_engine_manager.h"
#include "smap/map_manager.h"
#include "sui/animation/sanimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace smap
{
namespace
{

constexpr float milliseconds_per_second = 1000;

actor_scripts& static_scripts()
{
    static actor_scripts scripts;
    return scripts;
}

engine::point way_between(engine::point from, grid_point to)
{
    return {static_cast<float>(to.x) - from.x, static_cast<float>(to.y) - from.y};
}

float length_of(engine::point way)
{
    const double x = way.x;
    const double y = way.y;
    return static_cast<float>(std::sqrt(x * x + y * y));
}

} // namespace

animated_control::animated_control() : animated_control(nullptr) {}

animated_control::animated_control(clib::ref<sui::sanimation> animation)
    : animation_(animation ? std::move(animation) : clib::make_ref<sui::sanimation>())
{
}

animated_control::~animated_control() = default;

// Jumps there and cancels whatever was under way: both targets become the new place and the path
// is emptied, so neither update pulls the figure back.
void animated_control::set_position(float x, float y)
{
    animation_->set_win_position(x, y);
    target_ = move_.target = get_pixel_position();
    path_.clear();
    lone_end_.reset();
}

engine::point animated_control::get_position() const
{
    return animation_->get_win_position();
}

grid_point animated_control::get_pixel_position() const
{
    const auto [x, y] = get_position();
    return {clib::saturate<std::int32_t>(x), clib::saturate<std::int32_t>(y)};
}

void animated_control::set_logic_position(grid_point tile)
{
    const auto [x, y] = map_manager::get_instance().get_view_manager().get_map_pixel_point(tile);
    set_position(static_cast<float>(x), static_cast<float>(y));
}

grid_point animated_control::get_logic_position() const
{
    return map_manager::get_instance().get_view_manager().get_map_map_point(get_pixel_position());
}

void animated_control::move_figure_to(grid_point place)
{
    animation_->set_win_position(static_cast<float>(place.x), static_cast<float>(place.y));
}

void animated_control::show_state(std::uint16_t state, bool flip)
{
    if (state == animation_->get_curr_state() && flip == animation_->get_flip_x())
        return;
    animation_->set_curr_state(state, flip);
    animation_->set_curr_frame(0);
    animation_->update_view();
}

// Hooks

void animated_control::set_static_script_data(actor_scripts scripts)
{
    static_scripts() = std::move(scripts);
}

void animated_control::set_move_listener_func(actor_listener on_end, actor_listener on_move, std::int32_t interval)
{
    end_listener_ = std::move(on_end);
    moving_listener_ = std::move(on_move);
    moving_interval_ = interval;
}

// A name in the static scripts wins over the actor's own, field by field; the actor's counts only
// where the static one is empty.
const clib::string& animated_control::effective(clib::string actor_scripts::*name) const
{
    return (static_scripts().*name).empty() ? scripts_.*name : static_scripts().*name;
}

// The engine is bound at the first use and kept, so later changes of the script names do not
// rebind it here. While no name is known, each call tries again.
bool animated_control::init_script_engine()
{
    if (bound_engine_.empty())
        bound_engine_ = effective(&actor_scripts::engine);
    if (bound_engine_.empty())
        std::puts("not exists animated_control:engine_name_");
    return !bound_engine_.empty();
}

// Calls a global function when object is empty, else a method. The results argument says how many
// values to expect: first the state, where -1 means none, then the flip. With results 2, an answer
// of 5 and true gives state 5, flipped; a failed call gives no state.
template <class... Arguments>
animated_control::hook_answer animated_control::call_hook(std::string_view object, std::string_view function,
                                                          int results, Arguments... arguments)
{
    constexpr int no_state = -1;
    if (!init_script_engine())
        return {};

    clib::script_engine& engine = clib::script_engine_manager::get_instance().get_engine(bound_engine_);
    const bool is_global = object.empty();
    const int status = is_global ? engine.call_func(function, results, arguments...)
                                 : engine.call_method(object, function, results, arguments...);
    hook_answer answer;
    if (int state = no_state; status == 0 && results >= 1 && engine.get_int(1, state) && state != no_state)
        answer.state = static_cast<std::uint16_t>(state);
    if (status == 0 && results >= 2)
        engine.get_bool(2, answer.flip);
    engine.clear_call(is_global);
    return answer;
}

// Walking

void animated_control::set_is_in_map(bool in_map)
{
    is_in_map_ = in_map;
    if (!in_map)
        reset_pre_move_time();
}

void animated_control::set_des_pos(grid_point target)
{
    // A repeated target asks no script. A new one is stored before the hook runs, and stays stored
    // even if the script names no state.
    if (std::exchange(target_, target) == target)
        return;
    if (effective(&actor_scripts::move_state).empty())
    {
        std::puts("not exists string animated_control::move_state_func_ ");
        return;
    }

    const auto [x, y] = get_position();
    const hook_answer answer = call_hook(effective(&actor_scripts::object), effective(&actor_scripts::move_state), 2,
                                         animation_->get_pid(), animation_->get_curr_state(), x, y, target.x, target.y);
    if (!answer.state)
        return;
    show_state(*answer.state, answer.flip);
    moving_ = true;
}

void animated_control::set_des_lst(std::span<const grid_point> points, std::optional<std::int32_t> lone_end)
{
    if (points.empty())
    {
        path_.clear();
        lone_end_.reset();
        return set_des_pos(get_pixel_position());
    }
    set_des_pos(points.front());
    path_.assign(points.begin() + 1, points.end());
    lone_end_ = lone_end;
}

void animated_control::update_in_map(std::uint32_t tick)
{
    if (!is_in_map_)
        return;

    // The legs are counted beforehand: a hook that keeps adding more must not hold the frame up. A lone number at the
    // end is one leg more, in which a walk that reached its last point with time to spare ends.
    for (std::size_t legs = path_.size() + (lone_end_ ? 2 : 1); legs > 0; --legs)
    {
        if (check_arrival() && !take_next_target())
            return end_walk();
        if (!move_to_position(tick))
            return;
    }
}

/// Within the tolerance of the last target, the place reached becomes the target. A lone number after it counts as
/// more path.
bool animated_control::check_arrival()
{
    const engine::point way = way_between(get_position(), target_);
    // While more path follows, or with a tolerance of 1 or less, both axes must be within a pixel.
    if (des_diff_offset_ <= 1 || has_path())
        return std::abs(way.x) < 1 && std::abs(way.y) < 1;
    // With des_diff_offset_ at 50, a target 30 across and 40 down is exactly 50 away and counts as
    // reached.
    if (length_of(way) > static_cast<float>(des_diff_offset_))
        return false;
    target_ = get_pixel_position();
    return true;
}

bool animated_control::take_next_target()
{
    while (!path_.empty())
    {
        const grid_point next = path_.front();
        path_.pop_front();
        if (next != get_pixel_position())
        {
            set_des_pos(next);
            return true;
        }
    }
    return false;
}

/// True when the target was reached with time left over for the next leg.
bool animated_control::move_to_position(std::uint32_t tick)
{
    // At 0 there is no earlier tick to measure from, so this call just notes the tick and the
    // figure moves from the next one.
    if (pre_move_time_ != 0)
    {
        const engine::point from = get_position();
        const engine::point way = way_between(from, target_);
        const float distance = length_of(way);
        if (distance == 0)
            return false;

        // At speed 200, 50 ms make a step of 10 pixels; with the target 30 and 40 away, distance
        // is 50 and the figure moves by 6 and 8.
        const float step =
            static_cast<float>((tick - pre_move_time_) * static_cast<std::uint32_t>(speed_)) / milliseconds_per_second;
        if (distance > step)
            animation_->set_win_position(from.x + step * way.x / distance, from.y + step * way.y / distance);
        else
            move_figure_to(target_);

        if (distance < step && has_path())
        {
            // Only the time used for this leg is counted. At speed 200 with 4 pixels left, 50 ms
            // would reach 10 pixels: 20 ms are used up, and the next leg gets 30.
            pre_move_time_ += static_cast<std::uint32_t>(
                clib::saturate<std::int32_t>(distance / static_cast<float>(speed_) * milliseconds_per_second));
            return true;
        }
    }
    pre_move_time_ = tick;
    report_progress(tick);
    return false;
}

void animated_control::report_progress(std::uint32_t tick)
{
    // The first report of a walk only starts the interval. With an interval of 100 from tick 1000,
    // tick 1100 is still quiet and 1101 calls the listener.
    if (last_moving_call_ == 0)
    {
        last_moving_call_ = tick;
        return;
    }
    if (!init_script_engine() || moving_interval_ == 0 || !moving_listener_.is_set() ||
        std::int64_t{tick - last_moving_call_} <= moving_interval_)
        return;

    last_moving_call_ = tick;
    const grid_point tile = get_logic_position();
    const grid_point pixel = get_pixel_position();
    call_hook(moving_listener_.object, moving_listener_.method, 0, tile.x, tile.y, pixel.x, pixel.y);
}

void animated_control::end_walk()
{
    reset_pre_move_time();
    // update_in_map comes here on every call while the figure stands at its target; moving_ keeps
    // the stop hook from running each time.
    if (!moving_)
        return;
    animation_->set_position(target_.x, target_.y);
    if (effective(&actor_scripts::stop_move_state).empty())
    {
        std::puts("not exists string animated_control::stop_move_state_func_");
        return;
    }
    // Cleared before the hooks, so that a hook which starts the next walk can set it again.
    moving_ = false;
    last_moving_call_ = 0;

    const hook_answer answer = call_hook(effective(&actor_scripts::object), effective(&actor_scripts::stop_move_state),
                                         1, animation_->get_pid(), animation_->get_curr_state());
    if (!answer.state)
        return;
    show_state(*answer.state, animation_->get_flip_x());
    if (!end_listener_.is_set())
        return;
    const grid_point tile = get_logic_position();
    const auto [x, y] = get_position();
    call_hook(end_listener_.object, end_listener_.method, 0, true, tile.x, tile.y, x, y);
}

// Battles

void animated_control::append_animated_set(const animated_set& set)
{
    // Keeps sets_ sorted by time, which update_animated_set relies on. upper_bound puts a set
    // behind others of equal time, so they play in the order they were added.
    sets_.insert(std::ranges::upper_bound(sets_, set.time, {}, &animated_set::time), set);
}

void animated_control::update_in_battle(std::uint32_t tick)
{
    update_animated_set(tick);
    update_animated_move(tick);
}

void animated_control::update_animated_set(std::uint32_t tick)
{
    while (!sets_.empty() && sets_.front().time <= tick)
    {
        const animated_set set = sets_.front();
        sets_.pop_front();

        animation_->set_curr_state(set.state, set.flip);
        if (set.frame)
            animation_->set_curr_frame(static_cast<std::uint8_t>(*set.frame));
        if (set.loop_count == 0)
            animation_->stop();
        else
        {
            animation_->play();
            animation_->set_curr_loopcount(set.loop_count, false);
        }
        animation_->update_view();
        move_ = {set.target, set.time, set.duration}; // from its own time, so a late set catches up
    }
}

void animated_control::update_animated_move(std::uint32_t tick)
{
    constexpr float near_enough = 0.2F;
    const grid_point pixel = get_pixel_position();
    const engine::point from{static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
    const engine::point way = way_between(from, move_.target);
    const float distance = length_of(way);
    // Signed and 64 bits wide, so that a move whose end has passed gives a negative number rather
    // than a huge one.
    const std::int64_t remaining = std::int64_t{move_.start} + move_.duration - tick;
    // The distance check also keeps the division below from dividing by zero. Once the move has
    // ended, the figure is put on the target at every update.
    if (move_.duration == 0 || remaining <= 0 || distance < near_enough)
    {
        move_.duration = 0;
        return move_figure_to(move_.target);
    }

    // The share is the elapsed part of the duration. With start 1000, duration 400 and tick 1100,
    // remaining is 300 and the share 0.25, so 20 of 80 pixels are covered.
    const float share = 1 - static_cast<float>(remaining) * (distance / static_cast<float>(move_.duration)) / distance;
    animation_->set_win_position(from.x + way.x * share, from.y + way.y * share);
    // The rest becomes a new move from here: 60 pixels in 300 ms, so tick 1200 covers a third,
    // again 20, and the speed stays even.
    move_.start = tick;
    move_.duration = static_cast<std::uint32_t>(remaining);
}

} // namespace smap
