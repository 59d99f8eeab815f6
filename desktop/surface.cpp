/*
 * Opens an SDL window, visible or off-screen, with an OpenGL ES 2.0 context, and turns SDL's input
 * into the launcher's own events. The constructor starts SDL's video first, then makes the window,
 * then the context, and the destructor takes them down in the opposite order. After that a caller
 * draws, calls present, and polls next_event until it gives nothing. When a step of the setup
 * fails, it throws device_error.
 */
#include "desktop/surface.h"

#include "desktop/failure.h"

#include <SDL.h>
#include <malloc.h>

#include <filesystem>
#include <utility>

namespace desktop
{
namespace
{

using kind = event::kind;

// SDL keeps just its latest message, so call this before any other SDL call can replace it.
[[noreturn]] void fail(const std::string& what)
{
    throw device_error{what + ": " + SDL_GetError()};
}

/// A software rasteriser allocates and frees megabytes in every frame. If the C library hands them back to the system
/// each time, faulting them in again can take twenty times as long as the drawing.
void keep_freed_memory()
{
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte); // it no longer rises by itself once the other is set
}

void start_video(bool headless)
{
    keep_freed_memory();
    if (headless)
    {
        // SDL_Init reads the driver hints, so they must come first. The override priority beats an
        // environment variable that names another video driver, to which a plain hint would yield.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); // the environment may still name another
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("no display");
    // SDL_Init also succeeds with a driver that shows nothing, for instance when the environment
    // asks for one. Without this check the game would run unseen.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver();
        !headless && (driver == "offscreen" || driver == "dummy"))
        throw device_error{"no display for a window (try --headless)"};

    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The left button is the first finger.
std::optional<event> mouse_touch(bool is_left_button, touch_phase phase, int x, int y)
{
    if (!is_left_button)
        return std::nullopt;
    return event{kind::touch, 0, phase, static_cast<float>(x), static_cast<float>(y)};
}

std::optional<event> key_event(const SDL_KeyboardEvent& key)
{
    switch (key.keysym.sym)
    {
    case SDLK_ESCAPE:
        // A held Escape goes back once, since its repeats are dropped. The other keys let repeats
        // through, so holding Backspace keeps deleting.
        return key.repeat ? std::nullopt : std::optional{event{kind::back_key}};
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return event{kind::menu_key};
    case SDLK_BACKSPACE:
        return event{kind::backspace};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // SDL sends no text input for Return, so the line break is made here.
        return event{.what = kind::text, .text = "\n"};
    default:
        return std::nullopt;
    }
}

std::optional<event> input_event(const SDL_Event& input)
{
    switch (input.type)
    {
    case SDL_QUIT:
        return event{kind::quit};
    case SDL_MOUSEBUTTONDOWN:
        return mouse_touch(input.button.button == SDL_BUTTON_LEFT, touch_phase::down, input.button.x, input.button.y);
    // Motion carries a mask of held buttons instead of a single button, so moving without the left
    // one pressed gives no touch.
    case SDL_MOUSEMOTION:
        return mouse_touch(input.motion.state & SDL_BUTTON_LMASK, touch_phase::move, input.motion.x, input.motion.y);
    case SDL_MOUSEBUTTONUP:
        return mouse_touch(input.button.button == SDL_BUTTON_LEFT, touch_phase::up, input.button.x, input.button.y);
    case SDL_KEYDOWN:
        return key_event(input.key);
    case SDL_TEXTINPUT:
        return event{.what = kind::text, .text = input.text.text};
    default:
        return std::nullopt;
    }
}

} // namespace

surface::surface(const options& options) : headless_{options.headless}
{
    start_video(headless_);
    const std::string title = std::filesystem::path{options.game_folder}.filename().string() + " - Fenra";
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL);
    if (!window_)
        fail("no OpenGL ES 2.0 surface");
    create_context();
}

surface::~surface()
{
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void surface::create_context()
{
    context_ = SDL_GL_CreateContext(window_);
    // The lookup needs a current context, which SDL_GL_CreateContext has just provided. It is
    // repeated for each new context because the address may belong to the old one.
    finish_drawing_ = context_ ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
    if (!finish_drawing_)
        fail("no OpenGL ES 2.0 context");
    SDL_GL_SetSwapInterval(0); // the game's animation interval sets the pace, not the monitor
}

void surface::replace_context()
{
    SDL_GL_DeleteContext(context_);
    create_context();
}

void surface::present()
{
    if (headless_)
        finish_drawing_();
    else
        SDL_GL_SwapWindow(window_);
}

void surface::set_keyboard_open(bool open)
{
    // SDL's own state decides, so repeated requests do nothing.
    if (open == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (open)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::optional<event> surface::next_event()
{
    for (SDL_Event input; SDL_PollEvent(&input);)
    {
        if (auto result = input_event(input))
            return result;
        // Events that map to nothing, window events among them, still prompt a look at the
        // window's state. The exchange stores the new state and yields the old one, so a change is
        // reported once: minimizing gives background, and later events give nothing until the
        // window is restored.
        const bool minimized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
        if (minimized != std::exchange(minimized_, minimized))
            return event{minimized ? kind::background : kind::foreground};
    }
    return std::nullopt;
}

} // namespace desktop
