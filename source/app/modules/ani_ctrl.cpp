/*
 * Makes `animated_control` available to Lua as the module "ani_ctrl". Scripts create a control and
 * pass it as the first argument to the module's functions. Functions whose arguments already fit
 * are bound directly or through `unless_nil`; the wrappers here gather loose script arguments into
 * the structures that the control expects, or split a point into two results. A wrapper that gets
 * no control does nothing.
 */
#include "app/modules/modules.h"
#include "app/modules/nil_tolerant.h"
#include "bind/module.h"
#include "smap/actor/animated_control.h"
#include "sui/animation/sanimation.h"

namespace
{

using clib::string;
using smap::animated_control;

// Needs no control: the four names go to the class itself, in the same order that
// `set_script_data` uses for a single control.
void set_static_script_data(string engine, string object, string move_state, string stop_move_state)
{
    animated_control::set_static_script_data(
        {std::move(engine), std::move(object), std::move(move_state), std::move(stop_move_state)});
}

void set_script_data(animated_control* control, string engine, string object, string move_state, string stop_move_state)
{
    // The strings were taken by value and are moved on, so they must not be used after the call.
    if (control)
        control->set_script_data(
            {std::move(engine), std::move(object), std::move(move_state), std::move(stop_move_state)});
}

void set_move_listener_func(animated_control* control, string end_object, string end_function, string move_object,
                            string move_function, int interval)
{
    // Each listener is an object name with a function name. The pair for the end comes before the
    // pair for the movement, and swapping them would still compile, as all four are strings.
    if (control)
        control->set_move_listener_func({std::move(end_object), std::move(end_function)},
                                        {std::move(move_object), std::move(move_function)}, interval);
}

void set_logic_position(animated_control* control, int column, int row)
{
    // The column is the first coordinate and the row the second.
    if (control)
        control->set_logic_position({column, row});
}

void append_with_frame(animated_control* control, unsigned int time, unsigned short state, bool flip, int x, int y,
                       unsigned int duration, int loop_count, bool set_frame, int frame)
{
    // Without `set_frame` the frame number is ignored and no frame is passed on, which differs
    // from passing frame 0. The number is narrowed to a signed byte, so only -128 to 127 keep
    // their value.
    const auto shown_frame = set_frame ? std::optional{static_cast<std::int8_t>(frame)} : std::nullopt;
    if (control)
        control->append_animated_set({time, state, flip, {x, y}, duration, loop_count, shown_frame});
}

void append(animated_control* control, unsigned int time, unsigned short state, bool flip, int x, int y,
            unsigned int duration, int loop_count, bool set_frame)
{
    // The short form has no frame argument and supplies 0. With `set_frame` true it therefore asks
    // for frame 0, and with false for none.
    append_with_frame(control, time, state, flip, x, y, duration, loop_count, set_frame, 0);
}

/// A point as two results.
template <auto Getter>
auto point_of(animated_control* control)
{
    // The getter's result is taken apart and returned as a pair, because scripts expect x and y as
    // separate values and not as one object. The check for a nil control is left to `unless_nil`.
    const auto [x, y] = app::unless_nil<Getter>(control);
    return std::pair{x, y};
}

auto get_lately_move_pos(animated_control* control, unsigned int /*unused*/)
{
    // The second argument is accepted but has no effect; without it in the signature, the binding
    // would not describe the call that scripts make.
    return point_of<&animated_control::get_lately_move_pos>(control);
}

} // namespace

int luaopen_ani_ctrl(lua_State* L)
{
    using app::unless_nil;

    bind::module module{L, "ani_ctrl"};
    // The type is declared before the functions that take or return controls.
    module.type<animated_control>("animated_control", "animated_control").collector();
    // Both append wrappers share the script name "append_animated_set", so a script selects one by
    // whether it passes a frame. A new function that takes a control should tolerate nil as its
    // neighbours do, through `unless_nil` or a check of its own.
    module.function<&animated_control::create>("create_ani_ctrl")
        .function<&set_static_script_data>("set_static_script_data")
        .function<unless_nil<&animated_control::get_animation>>("get_animation")
        .overloads<&append, &append_with_frame>("append_animated_set", {1, 0})
        .function<unless_nil<&animated_control::set_position>>("set_position")
        .function<unless_nil<&animated_control::set_is_in_map>>("set_is_in_map")
        .function<unless_nil<&animated_control::get_is_in_map>>("get_is_in_map")
        .function<unless_nil<&animated_control::set_des_diff_offset>>("set_des_diff_offset")
        .function<unless_nil<&animated_control::get_des_diff_offset>>("get_des_diff_offset")
        .function<unless_nil<&animated_control::set_speed>>("set_speed")
        .function<&set_logic_position>("set_logic_position")
        .function<&set_script_data>("set_script_data")
        .function<&set_move_listener_func>("set_move_listener_func")
        .function<unless_nil<&animated_control::update_in_battle>>("update_in_battle")
        .function<&point_of<&animated_control::get_position>>("get_position")
        .function<&point_of<&animated_control::get_des_pos>>("get_des_pos")
        .function<&point_of<&animated_control::get_last_move_pos>>("get_last_move_pos")
        .function<&get_lately_move_pos>("get_lately_move_pos");
    return module.open();
}
