/*
 * Launches the application inside the test process and runs Lua scripts in it, frame by frame. The
 * constructor sets the paths, creates the surface, steps the first frames and then puts a global
 * table `harness` into the Lua state. Its report function stores a script's result in outcome_,
 * which run() clears before it starts a script and then awaits while stepping frames.
 */
#include "support/client.h"

#include "app/app_delegate.h"
#include "app/application.h"
#include "app/jni_bridge.h"
#include "clib/script/script_engine_manager.h"
#include "engine/director/director.h"

#include <stdexcept>
#include <utility>

namespace test
{
namespace
{

constexpr int frames_to_start_script = 2;

clib::script_engine& script_engine()
{
    return clib::script_engine_manager::get_instance().get_engine(clib::client_engine_name);
}

/// The application that a client launches is the process's own and cannot be launched again once it has ended.
bool first_client_of_the_process()
{
    static bool made = false;
    return !std::exchange(made, true);
}

} // namespace

client::client(int width, int height) : screen_{width, height}
{
    if (!first_client_of_the_process())
        throw std::logic_error{"a process can have one test::client: run each of its tests on its own, as ctest does"};
    app::init_path(roots_.write("version", "").c_str(), roots_.path().c_str(), nullptr);
    app::on_surface_created(width, height);
    app::application::get_instance().set_scene_size(static_cast<float>(width), static_cast<float>(height));
    step(frames_to_start_script);

    const auto push_report = [this](lua_State* L)
    {
        // The closure carries the bare address of this client, which must stay valid for as long
        // as a script may call report.
        lua_pushlightuserdata(L, this);
        lua_pushcclosure(L, report, 1);
    };
    clib::lua_table{state()}.set("folder", roots_.path()).set("report", push_report);
    lua_setglobal(state(), "harness");
}

client::~client()
{
    engine::director::get_instance().terminate();
}

int client::report(lua_State* L)
{
    // A call without a text, or with nil, stores an empty one, which run() takes as success.
    static_cast<client*>(lua_touserdata(L, lua_upvalueindex(1)))->outcome_ = luaL_optstring(L, 1, "");
    return 0;
}

void client::run(const lua_script& script)
{
    // Has to come before the script starts: one that does not wait may report before run_data
    // returns, and the loop then steps no frame.
    outcome_.reset();
    const std::string chunk = script.as_test();
    ASSERT_TRUE(script_engine().run_data(chunk.data(), static_cast<int>(chunk.size())));
    while (!outcome_ && !engine::director::get_instance().has_ended())
        step();
    // An outcome that is missing also differs from "", so an application that ended early fails
    // the test too.
    if (outcome_ != "")
        ADD_FAILURE() << outcome_.value_or("the application ended before the script");
}

void client::step(int frames)
{
    for (; frames > 0; --frames)
        screen_.run_frame();
}

picture client::screenshot(std::string_view name) const
{
    return read_png(roots_.read(std::string{name} + ".png"));
}

void client::lose_context()
{
    screen_.lose_context();
    app::application::get_instance().on_context_lost();
}

void client::open(int (*opener)(lua_State*))
{
    opener(state());
}

lua_State* client::state() const
{
    return script_engine().get_vm();
}

} // namespace test
