// A whole frame of the real application against the least that OpenGL needs for the same picture.
#include "engine/image/codecs.h"
#include "engine/render/renderer.h"
#include "sui/font/font_resources_manager.h"
#include "support/client.h"
#include "support/comparison.h"
#include "support/formats/ui_library.h"

#include <GLES2/gl2.h>

namespace
{

// The scripts and the shader repeat these sizes as plain numbers: 928 and 608 are width and height
// less one side, 480 and 320 are their halves. Change them together.
constexpr int width = 960;
constexpr int height = 640;
constexpr int image_count = 2000;
constexpr int side = 32;

const bench::comparison frame{"frame of 2,000 images moved from Lua", "moving_images", "bare_gl_quads", 1.3};
// A limit of 1.0 only asks that labels left alone cost no more than labels given their text again.
const bench::comparison text{"200 unchanged labels", "labels/0", "labels/1", 1.0};

test::client& client()
{
    // One client serves all benchmarks here and is never destroyed, so whatever a benchmark adds
    // to it must be taken out again.
    static auto& instance = *new test::client{width, height};
    return instance;
}

std::string icon()
{
    return test::png(test::quadrants(side, side).fill(0, 0, 4, 4, 0));
}

/// Runs `setup`, which fills the global `widgets` and defines `each_frame`, and measures frames.
void measure_frames(benchmark::State& state, const std::string& setup)
{
    // The three frames pass before the statistics are read, so what the widgets need when first
    // shown is mostly kept out of the measurement.
    client().run("widgets = {} " + setup + R"(
        for _, widget in ipairs(widgets) do widget:show() end
        gscript.add_script(gscript.FUNCTION_UPDATE, "each_frame")
        wait_frames(3))");

    const sui::font_resources_manager& fonts = sui::font_resources_manager::get_instance();
    const auto before = fonts.get_statistics();
    for ([[maybe_unused]] auto iteration : state)
        client().step();
    // Taken as it stands after the last frame, while the two glyph counters are differences over
    // the whole loop and so grow with the number of iterations.
    state.counters["draw_calls"] = static_cast<double>(engine::renderer::get_instance().get_statistics().draw_calls);
    state.counters["glyphs_laid_out"] = static_cast<double>(fonts.get_statistics().lookups - before.lookups);
    state.counters["glyphs_drawn"] = static_cast<double>(fonts.get_statistics().glyphs_drawn - before.glyphs_drawn);

    // Without this the widgets and the update function would go on costing time in the next
    // benchmark, which uses the same client.
    client().run(R"(
        for _, widget in ipairs(widgets) do widget:hide() end
        gscript.remove_script(gscript.FUNCTION_UPDATE, "each_frame")
        wait_frames(2))");
}

void moving_images(benchmark::State& state)
{
    // Images share a texture only through a library.
    client().roots().ship(
        "icons.sui",
        test::ui::library{.textures = {{icon()}}, .elements = {test::ui::image("icon", 0, 0, 0, side, side)}}.bytes());
    // In frame 1, image 1 goes to (38, 54). bare_gl_quads computes the same positions, so a change
    // to the formula belongs in both places.
    measure_frames(state, R"(
        for i = 1, 2000 do widgets[i] = smanager.load_lib("icons:icon") end
        local frame = 0
        function each_frame()
            frame = frame + 1
            for i = 1, #widgets do widgets[i]:set_position((i * 37 + frame) % 928, (i * 53 + frame) % 608) end
        end)");
}
BENCHMARK(moving_images);

/// With 1, every label is given its text again in each frame.
void labels(benchmark::State& state)
{
    // The argument becomes a Lua boolean. When it is false, "again and #widgets or 0" gives 0 and
    // the loop body never runs; when true it gives 200. Label 9 is placed at (120, 225).
    measure_frames(state, "local again = " + std::to_string(state.range(0)) + R"( == 1
        for i = 1, 200 do
            widgets[i] = slabel.create_slabel()
            widgets[i]:set_text("勇者 Lv." .. i)
            widgets[i]:set_position(i % 8 * 120, i % 25 * 25)
        end
        function each_frame()
            for i = 1, again and #widgets or 0 do widgets[i]:set_text(widgets[i]:get_text()) end
        end)");
}
BENCHMARK(labels)->Arg(0)->Arg(1);

void use_bare_program()
{
    // The vertex shader takes pixels with y pointing down: x from 0 to 960 becomes -1 to 1, and y
    // from 0 to 640 becomes 1 to -1. The last two components of a corner pass through as texture
    // coordinates.
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER,
                    "attribute vec4 corner; varying vec2 texel; void main() { texel = corner.zw;"
                    "gl_Position = vec4(corner.x / 480.0 - 1.0, 1.0 - corner.y / 320.0, 0.0, 1.0); }"},
          std::pair{GL_FRAGMENT_SHADER, "precision highp float; uniform sampler2D image; varying vec2 texel;"
                                        "void main() { gl_FragColor = texture2D(image, texel); }"}})
    {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void bare_gl_quads(benchmark::State& state)
{
    client().lose_context(); // a context that the engine has not touched
    use_bare_program();
    const engine::image pixels = engine::decode_png(clib::as_bytes(icon())).value();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
    // The default filter expects mipmaps, and only level 0 is uploaded. Without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    // This blending takes colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Two triangles that cover a unit square. Each point serves both as the offset within the
    // quad, once scaled by side, and as the texture coordinate. Six corners for 2,000 images make
    // 12,000 vertices.
    constexpr std::array<engine::point, 6> triangles{{{0, 0}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}}};
    std::vector<std::array<float, 4>> corners(image_count * triangles.size());
    glEnableVertexAttribArray(0);
    // No buffer is bound, so OpenGL keeps this address and reads the vector at every draw. The
    // vector must not be resized after this point.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());

    int frame_number = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        // Counted up before use, and images are numbered from 1, because the Lua script does the
        // same.
        ++frame_number;
        auto out = corners.begin();
        for (int i = 1; i <= image_count; ++i)
        {
            const auto x = static_cast<float>((i * 37 + frame_number) % (width - side));
            const auto y = static_cast<float>((i * 53 + frame_number) % (height - side));
            for (const auto [u, v] : triangles)
                *out++ = {x + u * side, y + v * side, u, v};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
        // Waits until the drawing is done, so that its cost falls into the iteration that asked
        // for it.
        glFinish();
    }
    // Drops the program, the blending and the pointer into corners, which is about to be freed,
    // before another benchmark uses the client.
    client().lose_context();
}
BENCHMARK(bare_gl_quads);

} // namespace
