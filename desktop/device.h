// The phone that the launcher plays: a surface, and a Java side through which alone it reaches the library.
#pragma once

#include "desktop/event_file.h"
#include "desktop/java_vm.h"
#include "desktop/options.h"
#include "desktop/surface.h"

#include <optional>

namespace desktop
{

class device
{
public:
    /// Throws `usage_error` or `device_error`.
    explicit device(const options& options);

    /// Starts the game and runs it to its end. Its teardown also runs when this throws.
    void run();

private:
    void run_frames();
    void deliver_events();
    void deliver(const event& event);
    void init_renderer();
    void render_frame();
    void set_in_background(bool in_background);

    const options& options_;
    std::optional<event_file> events_;
    surface surface_;
    java_vm java_;
    std::int64_t frames_ = 0;
    bool in_background_ = false;
    bool ended_ = false;
};

} // namespace desktop
