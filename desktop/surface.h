// The window, or an off-screen surface, with its OpenGL ES 2.0 context and its input. Main thread only.
#pragma once

#include "desktop/event.h"
#include "desktop/options.h"

#include <optional>

struct SDL_Window;

namespace desktop
{

class surface
{
public:
    /// Leaves the context current. Throws `device_error`.
    explicit surface(const options& options);
    surface(const surface&) = delete;
    surface& operator=(const surface&) = delete;
    ~surface();

    /// Destroys the context with everything in it, and makes a new one. Throws `device_error`.
    void replace_context();

    /// Shows the frame; off screen, waits until it is drawn.
    void present();

    /// The desktop's input method stands for the soft keyboard.
    void set_keyboard_open(bool open);

    /// The next thing that the user did. An interrupt or a termination signal counts as closing the window.
    std::optional<event> next_event();

private:
    void create_context();

    bool headless_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    void (*finish_drawing_)() = nullptr;
    bool minimized_ = false;
};

} // namespace desktop
