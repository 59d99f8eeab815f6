/*
 * Joins the screen, the UI manager and a Lua state into a stage on which tests run scripts, send
 * touches and step frames. The constructor hooks the UI's update into the director, so every frame
 * drawn by the screen also advances the UI. Spies in Lua collect notes that a test takes
 * afterwards.
 */
#include "support/ui_stage.h"

#include "engine/director/director.h"
#include "sui/lifecycle.h"
#include "sui/widget/smanager.h"
#include "support/wait.h"
#include "swrap/modules.h"

namespace test
{
namespace
{

// `notes` and `count` are locals, reached only through these functions. A spy is handed out as a
// name, such as "spies.spy1", and the function itself is kept in the global table `spies`.
constexpr const char* helpers = R"(
    ui = smanager.smanager_get_instance()

    function box(x, y, width, height, color)
        local made = srectangle.create_srectangle()
        made:set_position(x, y)
        made:set_width_height(width, height)
        made:set_fill_color(color or 0xffffffff)
        made:set_touch_event(true)
        return made
    end

    local notes = {}
    function note(text) notes[#notes + 1] = tostring(text) end
    function take_notes()
        local taken = table.concat(notes, " ")
        notes = {}
        return taken
    end

    spies = {}
    local count = 0
    function spy(label, answer)
        count = count + 1
        spies["spy" .. count] = function(event)
            note(type(event) == "table" and label .. ":" .. tostring(event.type) or label)
            return answer
        end
        return "spies.spy" .. count
    end
)";

} // namespace

ui_stage::ui_stage(int width, int height, std::initializer_list<lua_CFunction> more_modules)
    : display(width, height), lua({swrap::luaopen_sui})
{
    for (const lua_CFunction open : more_modules)
        lua.engine.protect([&](lua_State* L) { open(L); });

    sui::smanager& manager = sui::smanager::get_instance();
    display.scene().add_child(manager);
    manager.init_event();
    engine::director::get_instance().schedule_update([](float seconds) { sui::run_frame(seconds); });
    run(helpers);
}

ui_stage::teardown::~teardown()
{
    sui::shut_down();
}

void ui_stage::run(const std::string& chunk) const
{
    // Results count as a failure too: a chunk that returns 1 gives "1" and not the empty string.
    EXPECT_EQ(lua.run(chunk), "") << chunk;
}

bool ui_stage::step_until(const std::string& condition)
{
    return eventually(
        [&]
        {
            step();
            // `not not` turns any value into a boolean, so 0 counts as true and nil as false. The
            // parentheses keep a condition such as `a or b` whole. An expression that raises gives
            // an "error: " text, which only means another frame.
            return lua.eval("not not (" + condition + ")") == "true";
        });
}

void ui_stage::tap(float x, float y)
{
    press(x, y);
    lift(x, y);
}

// Each call carries one finger, so a gesture with several is a series of calls with different ids.
void ui_stage::touch(engine::touch_phase phase, float x, float y, int id)
{
    const engine::finger finger{id, {x, y}};
    engine::touch_dispatcher::get_instance().dispatch(phase, {&finger, 1});
}

} // namespace test
