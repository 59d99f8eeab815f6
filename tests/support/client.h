// The whole client in the test's own process: the real application with all its modules, drawing with real GL, its
// roots in a temporary folder, and frames only when the test steps them. There is no JVM, so every Java call gives
// its default, and no launcher to send events; game.h has both. A process can have one client, once.
//
//     test::client client;
//     client.roots().ship("logic/shop.sd", "price = 3");
//     client.run(R"(
//         expect(gscript.run("logic/shop.sd"))
//         wait_frames(2)
//         expect_equal(price, 3)
//     )");
#pragma once

#include "support/file_roots.h"
#include "support/lua_script.h"
#include "support/screen.h"

#include <optional>

struct lua_State;

namespace test
{

class client
{
public:
    /// Launches the application with a scene as large as the screen, and steps it past its (missing) start script.
    explicit client(int width = 320, int height = 240);

    /// Runs the application's teardown.
    ~client();

    /// Runs `script` under prelude.lua, stepping frames while it waits; its failure fails the test. Globals stay.
    void run(const lua_script& script);

    void step(int frames = 1);

    /// Steps one frame, and gives what it drew.
    picture draw() { return screen_.draw(); }

    /// What a script's `screenshot(name)` saved.
    picture screenshot(std::string_view name) const;

    /// Replaces the GL context, as a phone does.
    void lose_context();

    /// Opens a module that the application does not.
    void open(int (*opener)(lua_State*));

    lua_State* state() const;
    const file_roots& roots() const { return roots_; }

private:
    static int report(lua_State* L);

    file_roots roots_;
    screen screen_;

    /// Nothing while a script runs; then its failure, or an empty text.
    std::optional<std::string> outcome_;
};

} // namespace test
