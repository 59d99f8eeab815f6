/*
 * Pins what scripts see of the widget bindings: error texts, defaults, reference counts and the
 * type of a pushed widget. The fixture puts a few objects into Lua globals, and the tests run
 * short calls on them and compare the results as text. The last test instead pushes widgets from
 * C++ and inspects them from Lua.
 */
#include "sui/widget/sbase.h"
#include "support/ui_stage.h"
#include "swrap/push_widget.h"

namespace
{

struct ui_modules : testing::Test, test::ui_stage
{
    ui_modules()
    {
        // Some error cases depend on the kinds of these globals: w is a rectangle, so passing it
        // where a line is expected names sui::srectangle in the message.
        run("c, l, p = scomponent.create_scomponent(), sline.create_sline(), sbase.spoint() w = box(0, 0, 1, 1)");
    }
};

TEST_F(ui_modules, errors_name_the_operation_as_scripts_know_it)
{
    // A call with a colon counts the widget as an argument, so w:get_x(1) passes 2 where 1 is
    // expected. The spelling differs between entry points, as in sbase_get_x, sui::sbase::find and
    // sbase.get_parent, and is compared letter for letter.
    const std::pair<const char*, const char*> cases[] = {
        {"w:get_x(1)", "Error in sui::sbase::get_x expected 1..1 args, got 2"},
        {"w.get_x(p)", "Error in sbase_get_x (arg 1), expected 'sui::sbase *' got 'sui::spoint *'"},
        {"w.get_x(nil)", "Error in sbase_get_x (arg 1), expected 'sui::sbase *' got 'nil'"},
        {"w:pause({}, 1)", "Error in sui::sabstract::pause (arg 2), expected 'long' got 'table'"},
        {"c:frame('x')", "Error in sui::scomponent::frame (arg 2), expected 'unsigned int' got 'string'"},
        {"c:add(-1, w)", "number must not be negative"},
        {"p.x = {}", "Error in sui::spoint::x (arg 2), expected 'float' got 'table'"},
        {"sbase.ssize(1)", "Error in sui::ssize::ssize expected 0..0 args, got 1"},
        {"sbutton.create_sbutton(1)", "Error in create_sbutton expected 0..0 args, got 1"},
        {"sbase.find(w)", "Error in sui::sbase::find expected 2..2 args, got 1"},
        {"sbase.find(p, 'a')", "Error in sbase_find (arg 1), expected 'sui::sbase *' got 'sui::spoint *'"},
        {"sbase.find(w, nil)", "error in sui::sbase::find arg1 expected sbase* got nil"},
        {"sbase.get_parent(1)", "Error in sui::sbase.get_parent (arg 1), expected 'sui::sbase *' got 'number'"},
        {"sbase.get_parent(nil)", "Error in sbase.get_parent (arg 1), expected 'sui::sbase *' got 'nil'"},
        {"sbase.get_box_by_manager(nil)", "error in sbase.get_box_by_manager arg1, expected sbase * got nil"},
        {"sline.set_points(w, {})",
         "Error in sui::sline.set_points (arg 1), expected 'sui::sline *' got 'sui::srectangle *'"},
        {"sline.set_points(l, 5)", "Error in sui::sline.set_points (arg 2), expected 'table' got 'number'"},
        {"smanager.load_lib()", "Error in sui::smanager::load_lib expected 1..1 args, got 0"},
        {"smanager.down_lib('a')", "Error in sui::smanager::down_lib expected 2..3 args, got 1"},
        {"smanager.smanager_get_cur_time(1)", "Error in sui::smanager::get_cur_time expected 0..0 args, got 1"},
        {"smanager.sprint({})", "Error in sprint (arg 1), expected 'char const *' got 'table'"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_EQ(lua.run(call), std::string{"error: "} + message);
}

TEST_F(ui_modules, overload_errors_list_the_prototypes_in_their_declared_order)
{
    struct overloaded
    {
        std::string call, symbol, operation;
        // Each entry is the argument list of one prototype, with no space after a comma; an empty
        // entry is a prototype without arguments.
        std::vector<std::string> parameters;
    };
    const std::string u = "unsigned int";
    const std::string named = u + ",char const *";
    const std::string widget = "sui::sbase *";
    const overloaded cases[] = {
        {"w:show(1)", "sabstract_show", "sabstract::show", {"", "long,int,int,int", "long,int"}},
        {"w:hide(1)", "sabstract_hide", "sabstract::hide", {"", "long,int"}},
        {"w:next_frame('x')", "sbase_next_frame", "sbase::next_frame", {"", u}},
        {"c:next_frame('x')", "scomponent_next_frame", "scomponent::next_frame", {"", u}},
        {"c:remove_child()", "scomponent_remove_child", "scomponent::remove_child", {u + "," + u, widget}},
        {"ui:show_sui()", "smanager_show_sui", "smanager::show_sui", {widget + "," + u, widget}},
        {"c:add(0, true)",
         "scomponent_add",
         "scomponent::add",
         {u + "," + widget, u + "," + u + "," + widget, named + "," + widget + ",bool", named + "," + widget, named,
          named + ",char const *", u + "," + named + "," + widget + ",bool", u + "," + named + "," + widget,
          u + "," + named, u + "," + named + ",char const *"}},
    };
    for (const auto& [call, symbol, operation, parameters] : cases)
    {
        // For w:show(1) the header names sabstract_show, and below it stand
        // sui::sabstract::show(), then the forms with (long,int,int,int) and (long,int). The whole
        // text is compared, so their order counts.
        std::string expected =
            "error: Wrong arguments for overloaded function '" + symbol + "'\n  Possible C/C++ prototypes are:\n";
        for (const std::string& list : parameters)
            expected.append("    sui::").append(operation).append("(").append(list).append(")\n");
        EXPECT_EQ(lua.run(call), expected);
    }
}

TEST_F(ui_modules, new_objects_have_their_defaults)
{
    // The repeat count 4294967295 is 2^32 - 1, the largest 32-bit unsigned value.
    const std::pair<const char*, const char*> cases[] = {
        {"w:get_frame_count(), w:get_cur_frame(), w:get_rep_count(), w:is_run(), w:next_frame(3)",
         "1,1,4294967295,true,true"},
        {"w:get_filter_by_scene(), w:get_filter_by_screen(), w:is_show(), w:get_alpha()", "true,false,true,255"},
        {"c:get_delay(), c:get_rep_count(), c:is_run(), c:get_type()", "120,4294967295,false,6"},
        {"l:get_line_width(), l:get_line_color(), w:get_border_width(), scircle.create_scircle():get_segment()",
         "1,0,1,36"},
        {"p.x, sbase.srect().height, sbase.sui_text_layout_middle, sbase.sui_type_conveyor", "0,0,32,18"},
        {"swig_type(scheckbox.create_scheckbox()), scheckbox.create_scheckbox():get_type()", "sui::scheckbox *,13"},
    };
    for (const auto& [expressions, expected] : cases)
        EXPECT_EQ(eval(expressions), expected) << expressions;

    // The line is created after the manager's filters change, because a new widget takes its
    // filters from there; the box made earlier showed true and false. Setting a drag script is
    // enough to make the line receive drag events.
    run("ui:set_filter_by_scene(false) ui:set_filter_by_screen(true) l = sline.create_sline() "
        "l:set_script_drag_enter('f')");
    EXPECT_EQ(eval("l:get_filter_by_scene(), l:get_filter_by_screen(), l:receive_drag_event()"), "false,true,true");
}

TEST_F(ui_modules, every_handle_of_a_widget_holds_one_reference)
{
    run("w:set_parent(c) first, second = w:get_parent(), sbase.get_parent(w)");
    // The 3 are c itself and the two handles that get_parent returned; being the parent of w adds
    // none.
    EXPECT_EQ(eval("c:get_ref_count()"), "3");
    // Calling __gc twice on one handle must drop one reference, not two. Once second is collected,
    // only the reference of c is left, and using the released handle raises an error.
    run("first:__gc() first:__gc() second = nil collectgarbage()");
    EXPECT_EQ(eval("c:get_ref_count(), (pcall(first.get_x, first))"), "1,false");
}

TEST_F(ui_modules, a_widget_is_pushed_by_its_kind)
{
    const auto push = [&](sui::sui_type kind)
    {
        // The kind is chosen apart from the class, so that it can contradict what the object
        // really is.
        const auto plain = clib::make_ref<sui::sbase>(kind);
        lua.engine.protect(
            [&](lua_State* L)
            {
                EXPECT_EQ(swrap::lua_push_sbase(L, nullptr), 0);
                EXPECT_EQ(swrap::lua_push_sbase(L, plain.get()), 1);
                lua_setglobal(L, "pushed");
            });
        // While the global holds the widget the count is 2, one for plain and one for Lua. If the
        // kind does not fit the class, nil is pushed and the count stays 1.
        return eval("swig_type(pushed)") + " " + std::to_string(plain->get_ref_count());
    };
    EXPECT_EQ(push(sui::sui_type_custom), "sui::sbase * 2");
    EXPECT_EQ(push(sui::sui_type_button), "nil 1") << "it is no button";
}

} // namespace
