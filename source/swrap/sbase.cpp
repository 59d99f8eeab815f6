/*
 * Gives scripts the class that the widgets share, along with the constants and the small point,
 * size and rectangle records used with it. The class is declared in groups: geometry, tree, events
 * and frames, all added to the same declaration. Beside the methods, the module has three natives
 * that handle the Lua stack themselves, because they may give no value, nil or several values.
 * Widgets that find and get_parent hand out go through lua_push_sbase, so scripts get them as
 * their own class where it has one.
 */
#include "sui/widget/sbase.h"

#include "bind/module.h"
#include "swrap/frame_methods.h"
#include "swrap/modules.h"
#include "swrap/push_widget.h"

namespace swrap
{
namespace
{

using bind::text_or_skip;
using sui::handler;
using sui::sbase;

int find(lua_State* L)
{
    constexpr const char* operation = "sui::sbase::find";
    bind::check_count(L, operation, 2, 2);
    // The reference keeps the widget alive during the search.
    const clib::ref<sbase> widget = bind::check<sbase*>(L, 1, operation, "sbase_find");
    const char* path = lua_tostring(L, 2);
    if (!widget || !path)
        bind::raise(L, "error in sui::sbase::find arg1 expected sbase* got nil");
    // When find gives null, the script gets no value at all, not nil.
    return lua_push_sbase(L, widget->find(path));
}

int get_parent(lua_State* L)
{
    constexpr const char* operation = "sui::sbase.get_parent";
    bind::check_count(L, operation, 1, 1);
    // lua_push_sbase pushes nothing for a widget without a parent. The nil fills that gap, so the
    // count of 1 below is right in both cases.
    if (lua_push_sbase(L, bind::check<sbase&>(L, 1, operation, "sbase.get_parent").get_parent()) == 0)
        lua_pushnil(L);
    return 1;
}

int get_box_by_manager(lua_State* L)
{
    constexpr const char* operation = "sui::sbase.get_box_by_manager";
    bind::check_count(L, operation, 1, 1);
    const sbase* widget = bind::check<sbase*>(L, 1, operation, "sbase.get_box_by_manager");
    if (!widget)
        bind::raise(L, "error in sbase.get_box_by_manager arg1, expected sbase * got nil");

    // The box and the scale come from one call and go out flat, as six numbers: x, y, width,
    // height, then the scale in x and in y.
    const auto [box, scale] = widget->get_box_by_manager();
    const std::tuple values{box.x, box.y, box.width, box.height, scale.x, scale.y};
    bind::push(L, values);
    // The count is taken from the tuple, so it follows when a value is added to or removed from
    // it.
    return std::tuple_size_v<decltype(values)>;
}

/// A nil name keeps the one there is.
template <handler event>
void set_script(sbase& widget, const char* name)
{
    // With a nil name only drag_enter has an effect: it turns drag events on and leaves the script
    // name alone. For the other events a nil does nothing.
    if (name)
        widget.set_script(event, name);
    else if (event == handler::drag_enter)
        widget.set_drag_event(true);
}

// The values come from the C++ enumerators, so scripts can compare the result of get_type with a
// name and need no numbers of their own.
void declare_constants(bind::module& module)
{
    module.constant("sui_direction_horz", sui::sui_direction_horz)
        .constant("sui_direction_vert", sui::sui_direction_vert)
        .constant("sui_text_layout_left", sui::sui_text_layout_left)
        .constant("sui_text_layout_center", sui::sui_text_layout_center)
        .constant("sui_text_layout_right", sui::sui_text_layout_right)
        .constant("sui_text_layout_top", sui::sui_text_layout_top)
        .constant("sui_text_layout_middle", sui::sui_text_layout_middle)
        .constant("sui_text_layout_bottom", sui::sui_text_layout_bottom)
        .constant("sui_convey_model_roll", sui::sui_convey_model_roll)
        .constant("sui_convey_model_loop", sui::sui_convey_model_loop)
        .constant("sui_type_start", sui::sui_type_start)
        .constant("sui_type_image", sui::sui_type_image)
        .constant("sui_type_label", sui::sui_type_label)
        .constant("sui_type_line", sui::sui_type_line)
        .constant("sui_type_progress", sui::sui_type_progress)
        .constant("sui_type_animation", sui::sui_type_animation)
        .constant("sui_type_component", sui::sui_type_component)
        .constant("sui_type_list", sui::sui_type_list)
        .constant("sui_type_listview", sui::sui_type_listview)
        .constant("sui_type_button", sui::sui_type_button)
        .constant("sui_type_textbox", sui::sui_type_textbox)
        .constant("sui_type_circle", sui::sui_type_circle)
        .constant("sui_type_rectangle", sui::sui_type_rectangle)
        .constant("sui_type_trackbar", sui::sui_type_trackbar)
        .constant("sui_type_richbox", sui::sui_type_richbox)
        .constant("sui_type_custom", sui::sui_type_custom)
        .constant("sui_type_flop", sui::sui_type_flop)
        .constant("sui_type_conveyor", sui::sui_type_conveyor)
        .constant("sui_type_end", sui::sui_type_end);
}

// These are plain values with their fields open to scripts. Each has a constructor without
// arguments, so a script makes one first and then sets its fields.
void declare_records(bind::module& module)
{
    module.type<sui::spoint>("spoint", "sui::spoint")
        .constructor()
        .field<&sui::spoint::x>("x")
        .field<&sui::spoint::y>("y");
    module.type<sui::ssize>("ssize", "sui::ssize")
        .constructor()
        .field<&sui::ssize::width>("width")
        .field<&sui::ssize::height>("height");
    module.type<sui::srect>("srect")
        .constructor()
        .field<&sui::srect::x>("x")
        .field<&sui::srect::y>("y")
        .field<&sui::srect::width>("width")
        .field<&sui::srect::height>("height");
}

void declare_geometry(const bind::class_declaration<sbase>& type)
{
    // The quoted name is what scripts call, and it may differ from the member: set_position_ex and
    // get_position_ex reach set_win_position and get_win_position. Renaming the member is harmless
    // to scripts, while changing the string breaks them.
    type.method<&sbase::set_position>("set_position")
        .method<&sbase::get_x>("get_x")
        .method<&sbase::get_y>("get_y")
        .method<&sbase::set_win_position>("set_position_ex")
        .method<&sbase::get_win_position>("get_position_ex")
        .method<&sbase::set_width_height>("set_width_height")
        .method<&sbase::set_width>("set_width")
        .method<&sbase::set_height>("set_height")
        .method<&sbase::get_width>("get_width")
        .method<&sbase::get_height>("get_height")
        .method<&sbase::get_screen_pos>("get_screen_pos")
        .method<&sbase::get_pos_by_manager>("get_pos_by_manager")
        .method<&sbase::get_loc_pos_by_screen>("get_loc_pos_by_screen")
        .method<&sbase::get_parent_sx>("get_parent_sx")
        .method<&sbase::get_parent_sy>("get_parent_sy");
}

void declare_tree(const bind::class_declaration<sbase>& type)
{
    // set_parent goes through a lambda because the C++ call takes a second argument, which is
    // always true for scripts. get_parent is bound here as a method and again as a native of the
    // module; the native is the one that pushes through lua_push_sbase.
    type.method<&sbase::get_parent>("get_parent")
        .method<[](sbase& self, sbase* parent) { self.set_parent(parent, true); }>("set_parent")
        .method<&sbase::remove_parent>("remove_parent")
        .method<&sbase::remove_child>("remove_child")
        .method<&sbase::set_z>("set_z")
        .method<&sbase::get_z>("get_z")
        .method<&sbase::set_zsort>("set_zsort")
        .method<&sbase::is_zsort>("is_zsort")
        .method<&sbase::show_top>("show_top")
        .method<&sbase::is_show>("is_show")
        .method<&sbase::set_name, text_or_skip>("set_name")
        .method<&sbase::get_name>("get_name")
        .method<&sbase::get_type>("get_type")
        .method<&sbase::get_pid>("get_pid")
        .method<&sbase::get_ref_count>("get_ref_count")
        .method<&sbase::set_extend>("set_extend")
        .method<&sbase::get_extend>("get_extend")
        .collector();
}

void declare_events(const bind::class_declaration<sbase>& type)
{
    // set_script takes its event as a template argument, so each line below binds a function of
    // its own for one event, and a script passes only the widget and the name. A new event needs
    // just another line here.
    type.method<&sbase::set_touch_event>("set_touch_event")
        .method<&sbase::receive_touch_event>("receive_touch_event")
        .method<&sbase::set_drag_event>("set_drag_event")
        .method<&sbase::receive_drag_event>("receive_drag_event")
        .method<&sbase::set_move>("set_move")
        .method<&set_script<handler::touch_begin>>("set_script_begin")
        .method<&set_script<handler::touch_move>>("set_script_move")
        .method<&set_script<handler::touch_end>>("set_script_end")
        .method<&set_script<handler::touch_cancel>>("set_script_canel")
        .method<&set_script<handler::drag_start>>("set_script_drag_start")
        .method<&set_script<handler::drag_cancel>>("set_script_drag_cancel")
        .method<&set_script<handler::drag_enter>>("set_script_drag_enter")
        .method<&set_script<handler::drag_out>>("set_script_drag_out")
        .method<&set_script<handler::drag_end>>("set_script_drag_end")
        .method<&set_script<handler::play_end>>("set_script_play_end");
}

} // namespace

int luaopen_sbase(lua_State* L)
{
    bind::module module{L, "sbase"};
    declare_constants(module);
    declare_records(module);

    // sabstract has to be open already, since it is named as the base. The four calls below add to
    // this one declaration.
    const auto type = module.type<sbase, sui::sabstract>("sbase");
    declare_geometry(type);
    declare_tree(type);
    declare_events(type);
    declare_frame_methods(type);

    // Each native is called with the widget as its first argument. They report their own count of
    // results: find gives none or one, get_parent one, and get_box_by_manager six.
    module.native<&find>("find").native<&get_parent>("get_parent").native<&get_box_by_manager>("get_box_by_manager");
    return module.open();
}

} // namespace swrap
