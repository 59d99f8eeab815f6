/*
 * Builds shader programs from shared pieces and sets their projection. One vertex shader serves
 * all of them; the fragment shader is a common start, one colour expression picked by the shading,
 * an optional gray step and a common end. Samplers are set once after linking, since uniforms stay
 * with their program, while the projection is sent again only when the visible points change.
 */
#include "engine/render/gl_program.h"

#include "clib/log/log.h"

#include <GLES2/gl2.h>

namespace engine
{

namespace
{

// Points map to clip space by a scale and a shift (x, y, then x, y): a whole matrix would cost every vertex more.
constexpr const char* vertex_source = R"(
uniform vec4 u_projection;
attribute vec2 a_position;
attribute vec2 a_texel;
attribute vec4 a_tint;
varying vec2 v_texel;
varying vec4 v_tint;

void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texel = a_texel;
    v_tint = a_tint;
})";

// Medium precision can't address the texels of a large sheet.
constexpr const char* fragment_start = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform sampler2D u_texture_alpha;
varying vec2 v_texel;
varying vec4 v_tint;

void main()
{
    vec4 color = )";

/// By `shading`.
constexpr std::array<const char*, shading_count> fragment_colors{
    "v_tint;",
    "v_tint * texture2D(u_texture, v_texel);",
    "texture2D(u_texture, v_texel);",
    "vec4(v_tint.rgb, v_tint.a * texture2D(u_texture, v_texel).a);",
    "v_tint * vec4(texture2D(u_texture, v_texel).rgb, texture2D(u_texture_alpha, v_texel).g);",
};

// The weights add up to 1, so white stays white, and pure red becomes 0.299. Being a plain
// weighted sum, it keeps premultiplied colours premultiplied.
constexpr const char* fragment_gray = "color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));";
constexpr const char* fragment_end = "gl_FragColor = color; }";

void attach_shader(GLuint program, GLenum kind, std::initializer_list<const char*> pieces)
{
    const GLuint shader = glCreateShader(kind);
    // Without lengths GL reads each piece up to its terminating null and joins them, so an empty
    // piece adds nothing.
    glShaderSource(shader, static_cast<GLsizei>(pieces.size()), pieces.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it goes with the program
}

} // namespace

gl_program::gl_program(shading source, bool gray) : name_(glCreateProgram(), glDeleteProgram)
{
    const GLuint program = name_.get();
    attach_shader(program, GL_VERTEX_SHADER, {vertex_source});
    attach_shader(
        program, GL_FRAGMENT_SHADER,
        {fragment_start, fragment_colors[static_cast<std::size_t>(source)], gray ? fragment_gray : "", fragment_end});
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, position, "a_position");
    glBindAttribLocation(program, texel, "a_texel");
    glBindAttribLocation(program, tint, "a_tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        clib::log::print_error("[renderer] cannot build a shader program: %s\n", reason.data());
        // Move assignment swaps, so the temporary takes over the failed program and deletes it.
        // From here on the name is 0.
        name_ = {};
        return;
    }

    // Uniforms are set on the current program. A shading that samples no texture has no such
    // uniform; its location is -1, which GL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), colors_unit);
    glUniform1i(glGetUniformLocation(program, "u_texture_alpha"), alpha_unit);
    projection_location_ = glGetUniformLocation(program, "u_projection");
}

void gl_program::use(const rect& visible)
{
    glUseProgram(name_.get());
    // The optional starts empty, so the first call always sends. Each program remembers its own
    // rectangle, since each holds its own uniform.
    if (std::exchange(visible_, visible) == visible)
        return;
    const float scale_x = 2 / visible.width;
    const float scale_y = 2 / visible.height;
    // Maps the visible points to -1..1. With x 5 and width 400 the scale is 0.005 and the shift
    // -1.025, so point 5 lands on -1 and point 405 on 1.
    glUniform4f(projection_location_, scale_x, scale_y, -1 - visible.x * scale_x, -1 - visible.y * scale_y);
}

} // namespace engine
