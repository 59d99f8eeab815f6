// The scrolling that lists and rich boxes share: a position along one axis, the rubber band at its ends, following a
// finger, and one timed move at a time. GL thread only.
//
// Positions are window units: 0 shows the start of the content, and negative ones scroll toward its end. Times are
// milliseconds, and speeds and accelerations count in those two.
#pragma once

#include "clib/memory/containers.h"
#include "sui/widget/geometry.h"

#include <cstdint>
#include <optional>

namespace sui
{

class sbase;
class sdata_list;

class smove_effect
{
public:
    virtual ~smove_effect() = default;

    /// At an even speed, which `time` decides unless it is 0. A refused target leaves the content standing at `from`.
    void move_effect(std::int32_t from, std::int32_t to, std::uint32_t time, float speed = 0);

    /// The letters say what is given: the way (s), a speed (v), the acceleration (a), the time (t). `move_sat` comes to
    /// rest when the time is up, wherever that is.
    void move_svt(std::int32_t from, std::int32_t to, float speed, std::uint32_t time);
    void move_sat(std::int32_t from, std::int32_t to, float acceleration, std::uint32_t time);
    void move_sva(std::int32_t from, std::int32_t to, float speed, float acceleration);

    /// These start where the content is.
    void move_vat(float speed, float acceleration, std::uint32_t time);
    void move_vvt(float start_speed, float end_speed, std::uint32_t time);
    void move_vva(float start_speed, float end_speed, float acceleration);

    /// Neither bounces back nor reports an end.
    void stop_move() { motion_.reset(); }
    bool is_move() const { return motion_.has_value(); }

    /// The scroll position, before the rubber band shortens it. A new one shows at the next layout.
    std::int32_t get_real_distance() const { return real_distance_; }
    void set_real_distance(std::int32_t position) { real_distance_ = position; }

    /// Without a boundary there is no rubber band, no bounce and no refused target.
    void set_need_boundary(bool on) { need_boundary_ = on; }
    bool need_boundary_detection() const { return need_boundary_; }

    void set_move_action_length(std::uint32_t length) { move_action_length_ = length; }
    std::uint32_t get_move_action_length() const { return move_action_length_; }
    std::uint32_t get_move_return_time() const { return move_return_time_; }
    void set_move_end_script(std::string_view name) { move_end_script_ = name; }

protected:
    /// The owner's lengths along the axis on which it scrolls.
    struct scroll_axis
    {
        bool along_x;
        double content;
        double view;
    };

    virtual scroll_axis get_scroll_axis() const = 0;

    /// The position may have changed: the owner lays its content out again.
    virtual void on_scrolled() = 0;

    void apply_move_settings(const sdata_list& record);

    /// For the owner's layout, once it has measured the content: works out where that is drawn.
    void update_display_offset();
    std::int32_t get_display_offset() const { return display_offset_; }

    /// Advances the running move. True when it has ended and no bounce follows.
    bool step_move();

    /// Tells the move-end script.
    void move_end(const sbase& owner) const;

    /// Starts watching the first finger.
    void press(touch_list touches);

    enum class travel_unit
    {
        exact,
        whole_points,
    };

    /// Takes note of how far the watched finger has travelled along the axis. False when it is not among `touches`, and
    /// while it has not gone beyond `threshold`, so that the press is no drag yet.
    bool follow(touch_list touches, float threshold, travel_unit unit);

    /// Moves the content by the last travel that was followed. False when the boundary holds it back.
    bool drag_step();

    /// Ends the press with a last step, and a glide or a bounce.
    void release();

private:
    struct motion
    {
        std::int32_t from;
        float speed;
        float acceleration;
        double duration;
        std::optional<std::int32_t> lands_on = {}; ///< the last position, whatever rounding makes of the curve
        bool returning = false;
        std::uint64_t start_tick = 0;
    };

    struct drag
    {
        std::optional<stouch> finger;
        bool begun = false;
        float travel = 0;
        std::uint64_t tick = 0;     ///< of the press, then of the last travel
        std::uint64_t interval = 0; ///< the time that the last travel took
    };

    void start(const motion& move);
    void start_from_here(float speed, float acceleration, double duration);

    /// The position at which the content's end meets the view's; 0 for content that fits.
    double end_position() const;

    /// `target`, or the current position when that lies too far beyond an end.
    std::int32_t calc_can_move_end(std::int32_t target) const;
    bool may_move_to(std::int32_t position) const;
    double stretch(double pull, bool whole_terms) const;
    bool is_at_full_overshoot() const;

    /// Where the content belongs, when it is beyond an end.
    std::optional<std::int32_t> get_resting_position() const;

    /// Starts the bounce back if one is due.
    void check_move();

    std::int32_t real_distance_ = 0;
    std::int32_t display_offset_ = 0;
    std::optional<motion> motion_;
    drag drag_;

    bool need_boundary_ = true;
    double overshoot_ = 50;      ///< how far beyond an end the content is drawn at most
    double pull_distance_ = 100; ///< how far beyond an end the position can go
    std::uint32_t move_action_length_ = 5;
    std::uint32_t move_return_time_ = 300;
    std::uint32_t inertia_time_ = 800;
    clib::string move_end_script_;
};

} // namespace sui
