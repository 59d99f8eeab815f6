// The UI without the shell: a screen with the UI manager in its scene, file roots, and Lua with the UI's modules.
#pragma once

#include "engine/input/touch_dispatcher.h"
#include "support/file_roots.h"
#include "support/log_capture.h"
#include "support/lua_state.h"
#include "support/screen.h"

namespace test
{

/// Scripts find the UI manager in the global `ui`, and two helpers:
///
///     box(x, y, width, height [, colour])   a rectangle that receives touches; white by default
///     spy(label [, answer])                 the name of a handler that notes "label:type" and returns `answer`
class ui_stage
{
public:
    explicit ui_stage(int width = 160, int height = 120, std::initializer_list<lua_CFunction> more_modules = {});

    /// Runs a chunk, which must not fail.
    void run(const std::string& chunk) const;
    std::string eval(const std::string& expressions) const { return lua.eval(expressions); }

    /// One frame: the UI's update, then the drawing.
    void step() { display.run_frame(); }
    picture draw() { return display.draw(); }

    /// Runs frames until a Lua expression is true; false when that takes unreasonably long.
    bool step_until(const std::string& condition);

    /// Touches, in pixels.
    void press(float x, float y, int id = 0) { touch(engine::touch_phase::began, x, y, id); }
    void move(float x, float y, int id = 0) { touch(engine::touch_phase::moved, x, y, id); }
    void lift(float x, float y, int id = 0) { touch(engine::touch_phase::ended, x, y, id); }
    void cancel(float x, float y, int id = 0) { touch(engine::touch_phase::cancelled, x, y, id); }
    void tap(float x, float y);

    /// What the spies, and `note(text)`, have noted since the last take, joined by blanks.
    std::string take_notes() const { return lua.eval("take_notes()"); }

    log_capture log;
    file_roots files;
    screen display;

private:
    /// Empties the UI after the Lua state has closed and before the screen goes.
    struct teardown
    {
        ~teardown();
    } teardown_;

    static void touch(engine::touch_phase phase, float x, float y, int id);

public:
    lua_state lua;
};

} // namespace test
