// Moves one animation: along a path on the map, or through a timed queue of moves in a battle. GL thread only.
//
// Positions are map pixels and ticks are milliseconds. Whoever calls an operation that can run a Lua hook holds a
// reference to the control, since the hook may drop all the others.
#pragma once

#include "clib/memory/refobject.h"
#include "engine/base/geometry.h"
#include "smap/grid/coordinates.h"

#include <optional>

namespace sui
{
class sanimation;
}

namespace smap
{

/// The hooks that choose a figure's states. They are fields of the global table `object`, or globals if that is empty.
struct actor_scripts
{
    clib::string engine;
    clib::string object;
    clib::string move_state;      ///< (id, state, x, y, target x, target y) -> state, flip; at each new target
    clib::string stop_move_state; ///< (id, state) -> state; at the end of a walk
};

/// A function in a global table. It is called only when it has both names.
struct actor_listener
{
    bool is_set() const { return !object.empty() && !method.empty(); }

    clib::string object;
    clib::string method;
};

/// One step of a battle.
struct animated_set
{
    std::uint32_t time;
    std::uint16_t state;
    bool flip;
    grid_point target;
    std::uint32_t duration;
    std::int32_t loop_count; ///< 0 stops the animation
    std::optional<std::int8_t> frame;
};

class animated_control : public clib::refobject
{
public:
    static clib::ref<animated_control> create() { return clib::make_ref<animated_control>(); }

    /// Makes an animation of its own unless it is given one.
    animated_control();
    explicit animated_control(clib::ref<sui::sanimation> animation);
    ~animated_control() override;

    sui::sanimation& get_animation() const { return *animation_; }

    /// Puts the figure there, and makes that its target.
    void set_position(float x, float y);
    engine::point get_position() const;
    grid_point get_pixel_position() const;

    /// The same by tiles.
    void set_logic_position(grid_point tile);
    grid_point get_logic_position() const;

    // Hooks

    /// Each name of the static ones that is not empty overrides that name of every control.
    void set_script_data(actor_scripts scripts) { scripts_ = std::move(scripts); }
    static void set_static_script_data(actor_scripts scripts);

    /// `on_end` hears of a walk's end if the stop hook gave a state. `on_move` is called while walking, at most once in
    /// `interval`, and never if that is 0.
    void set_move_listener_func(actor_listener on_end, actor_listener on_move, std::int32_t interval);

    // Walking

    /// In pixels a second.
    void set_speed(std::int32_t speed) { speed_ = speed; }

    /// How near to the last target counts as there; used when it is above 1.
    void set_des_diff_offset(std::int32_t pixels) { des_diff_offset_ = pixels; }
    std::int32_t get_des_diff_offset() const { return des_diff_offset_; }

    /// The figure walks only while it is in the map.
    void set_is_in_map(bool in_map);
    bool get_is_in_map() const { return is_in_map_; }

    /// The next update only notes the time, so the figure doesn't jump after a pause.
    void reset_pre_move_time() { pre_move_time_ = 0; }

    void set_des_pos(grid_point target);
    grid_point get_des_pos() const { return target_; }

    /// The first point becomes the target and the others the path. Without any, the figure stops where it stands.
    /// A lone last number stays at the end of the path, and is never walked to.
    void set_des_lst(std::span<const grid_point> points, std::optional<std::int32_t> lone_end = {});
    const clib::queue<grid_point>& get_path() const { return path_; }
    std::optional<std::int32_t> get_path_lone_end() const { return lone_end_; }

    void update_in_map(std::uint32_t tick);

    // Battles

    /// Sets apply by their times, and among equals in the order given.
    void append_animated_set(const animated_set& set);
    void update_in_battle(std::uint32_t tick);

    /// The targets of the queued sets that are due last and next; (0, 0) without any.
    grid_point get_last_move_pos() const { return sets_.empty() ? grid_point{} : sets_.back().target; }
    grid_point get_lately_move_pos() const { return sets_.empty() ? grid_point{} : sets_.front().target; }

private:
    struct hook_answer
    {
        std::optional<std::uint16_t> state;
        bool flip = false;
    };

    struct battle_move
    {
        grid_point target;
        std::uint32_t start = 0;
        std::uint32_t duration = 0; ///< 0: the figure is held at the target
    };

    const clib::string& effective(clib::string actor_scripts::*name) const;
    bool init_script_engine();

    template <class... Arguments>
    hook_answer call_hook(std::string_view object, std::string_view function, int results, Arguments... arguments);

    void show_state(std::uint16_t state, bool flip);
    void move_figure_to(grid_point place);
    bool has_path() const { return !path_.empty() || lone_end_; }
    bool check_arrival();
    bool take_next_target();
    bool move_to_position(std::uint32_t tick);
    void report_progress(std::uint32_t tick);
    void end_walk();
    void update_animated_set(std::uint32_t tick);
    void update_animated_move(std::uint32_t tick);

    clib::ref<sui::sanimation> animation_;

    grid_point target_;
    clib::queue<grid_point> path_; ///< what comes after the target
    std::optional<std::int32_t> lone_end_;
    std::int32_t speed_ = 0;
    std::int32_t des_diff_offset_ = 0;
    std::uint32_t pre_move_time_ = 0; ///< the tick up to which it has walked; 0 before the first step
    bool moving_ = false;             ///< the move hook gave a state, so the stop hook is due
    bool is_in_map_ = true;

    clib::queue<animated_set> sets_; ///< earliest first
    battle_move move_;

    actor_scripts scripts_;
    clib::string bound_engine_; ///< the engine's name when a hook was first needed
    actor_listener end_listener_;
    actor_listener moving_listener_;
    std::int32_t moving_interval_ = 0;
    std::uint32_t last_moving_call_ = 0;
};

} // namespace smap
