// A real OpenGL ES 2.0 surface without a display, with the engine's view and a running scene of the same size.
#pragma once

#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/formats/image.h"

#include <gtest/gtest.h>

#include <iosfwd>

struct SDL_Window;

namespace test
{

/// Make it before anything that holds a texture; add what is to be drawn to `scene()`.
class screen
{
public:
    explicit screen(int width = 160, int height = 120);
    screen(const screen&) = delete;
    screen& operator=(const screen&) = delete;
    ~screen();

    engine::scene& scene() const { return *scene_; }

    /// Runs one frame of the director, waits for the GPU and swaps.
    void run_frame();

    /// Runs one frame and gives the whole surface, opaque.
    picture draw();

    /// Destroys the context, makes a new one and tells the engine, as a phone does.
    void lose_context();

private:
    void create_context();

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    clib::ref<engine::scene> scene_;
};

/// A loaded texture without a reload record.
clib::ref<engine::texture> texture_of(const picture& source);

/// Draws a texture alone at the top left of the screen, and gives as much of the frame as it covers.
picture look_at(screen& display, engine::texture& texture);

/// The smallest rectangle, from the top left, round all that is not black; all zero in a black picture.
engine::rect ink_bounds(const picture& shown);

/// Whether no channel differs by more than `tolerance`. The picture form names the first pixel that does.
testing::AssertionResult same_color(std::uint32_t actual, std::uint32_t expected, int tolerance = 2);
testing::AssertionResult same_picture(const picture& actual, const picture& expected, int tolerance = 2);

} // namespace test

namespace engine
{

std::ostream& operator<<(std::ostream& out, const point& value);
std::ostream& operator<<(std::ostream& out, const rect& value);

} // namespace engine
