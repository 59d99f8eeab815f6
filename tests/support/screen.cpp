/*
 * Sets up an off-screen SDL window with a GL context, runs a scene in the engine's director and
 * reads frames back as pictures. The constructor goes from SDL to the window, the context, the
 * view size and the scene, and the destructor detaches the director before it deletes the context.
 * The free functions build on this: they make textures from pictures, draw them alone and compare
 * or measure what was shown.
 */
#include "support/screen.h"

#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/image/codecs.h"
#include "engine/scene/sprite.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>

namespace test
{

screen::screen(int width, int height) : width_(width), height_(height), scene_(engine::scene::create())
{
    // Override priority makes this win over a video driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL turns an interrupt into a quit event, and Ctrl-C wouldn't end the test
    // program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error{SDL_GetError()};

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    window_ = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    create_context();

    const engine::size size{static_cast<float>(width), static_cast<float>(height)};
    engine::view::get_instance().set_frame_size(size);
    scene_->set_content_size(size);
    engine::director::get_instance().run_scene(scene_);
}

screen::~screen()
{
    engine::director& director = engine::director::get_instance();
    // The director is a singleton that outlives the screen, so it must let go of the update
    // callback and the scene here.
    director.schedule_update(nullptr);
    director.run_scene(nullptr);
    director.on_new_context(); // so that nothing deletes a name of this context later
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    // The video subsystem stays: unloading the GL driver would turn its caches into leaks in a sanitizer's eyes.
}

// Leaves an old context alone, so a caller deletes that first. A window that couldn't be made ends
// in the same exception as a failed context, with SDL's own message.
void screen::create_context()
{
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        throw std::runtime_error{SDL_GetError()};
    engine::director::get_instance().on_new_context();
}

void screen::lose_context()
{
    SDL_GL_DeleteContext(context_);
    create_context();
}

void screen::run_frame()
{
    engine::director::get_instance().draw_frame();
    glFinish();
    SDL_GL_SwapWindow(window_);
}

// Reads the pixels before they are overwritten below, and never swaps.
picture screen::draw()
{
    engine::director::get_instance().draw_frame();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    // Each row is a multiple of four bytes long, so GL's default pack alignment adds no padding
    // between rows.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    // An off-screen surface keeps its pixels across a swap; a real one doesn't, so nothing may count on it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    picture shown{width_, height_};
    const std::uint8_t* pixel = rgba.data();
    // GL delivers the bottom row first, while a picture has its origin at the top left. With a
    // height of 120, the first row read lands at y = 119.
    for (int y = height_ - 1; y >= 0; --y)
    {
        for (int x = 0; x < width_; ++x, pixel += 4)
            shown.at(x, y) = black | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
    return shown;
}

clib::ref<engine::texture> texture_of(const picture& source)
{
    clib::ref<engine::texture> texture = engine::texture::create();
    EXPECT_TRUE(texture->load(engine::decode_png(clib::as_bytes(png(source))).value()));
    return texture;
}

// The texture must fit on the screen, because the frame is read at each of the texture's
// coordinates. Other things already in the scene are drawn too.
picture look_at(screen& display, engine::texture& texture)
{
    picture covered{texture.get_width(), texture.get_height()};
    engine::sprite sprite{&texture, {0, 0, static_cast<float>(covered.width), static_cast<float>(covered.height)}};
    display.scene().add_child(sprite);
    const picture frame = display.draw();
    for (int y = 0; y < covered.height; ++y)
    {
        for (int x = 0; x < covered.width; ++x)
            covered.at(x, y) = frame.at(x, y);
    }
    return covered;
}

// `right` and `bottom` lie one past the last pixel found. A single pixel at (3, 5) gives left 3,
// top 5, right 4 and bottom 6, and so a 1 x 1 rectangle. `bottom` needs no maximum since y only
// grows.
engine::rect ink_bounds(const picture& shown)
{
    int left = shown.width;
    int top = shown.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < shown.height; ++y)
    {
        for (int x = 0; x < shown.width; ++x)
        {
            if (shown.at(x, y) == black)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Any pixel that isn't black makes `right` at least 1, so 0 means that there was none.
    if (right == 0)
        return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

testing::AssertionResult same_color(std::uint32_t actual, std::uint32_t expected, int tolerance)
{
    for (const int shift : {0, 8, 16, 24})
    {
        // The channels are made signed before the subtraction, as unsigned values would wrap when
        // the actual one is smaller.
        if (std::abs(static_cast<int>(actual >> shift & 255) - static_cast<int>(expected >> shift & 255)) > tolerance)
            return testing::AssertionFailure() << (testing::Message() << std::hex << actual << " is not " << expected);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult same_picture(const picture& actual, const picture& expected, int tolerance)
{
    if (actual.width != expected.width || actual.height != expected.height)
        return testing::AssertionFailure() << "the picture is " << actual.width << " x " << actual.height;
    for (int y = 0; y < actual.height; ++y)
    {
        for (int x = 0; x < actual.width; ++x)
        {
            if (auto result = same_color(actual.at(x, y), expected.at(x, y), tolerance); !result)
                return result << " at (" << x << ", " << y << ")";
        }
    }
    return testing::AssertionSuccess();
}

} // namespace test

namespace engine
{

// These operators sit in the namespace of their types so that GoogleTest finds them by
// argument-dependent lookup when it prints a failed comparison.
std::ostream& operator<<(std::ostream& out, const point& value)
{
    return out << "(" << value.x << ", " << value.y << ")";
}

std::ostream& operator<<(std::ostream& out, const rect& value)
{
    return out << point{value.x, value.y} << " " << value.width << " x " << value.height;
}

} // namespace engine
