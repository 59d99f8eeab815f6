/*
 * Checks labels and the `sfont_util` functions: encodings, alignment, line breaks, colours and
 * measures. The fixture first draws one character and keeps its line height and the bounds of its
 * ink, from which `glyph_at` works out later places, so these tests need no fixed metrics of the
 * font. A wide character at size 20 takes 20 across, and most widths here follow from that.
 */
#include "engine/render/renderer.h"
#include "sui/font/font_resources_manager.h"
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

#include <algorithm>

namespace
{

using namespace test;

class slabel : public testing::Test, protected ui_stage
{
protected:
    slabel()
    {
        run("label = slabel.create_slabel() label:set_text('中') label:show()");
        line = std::stof(eval("label:get_height()"));
        glyph = ink_bounds(draw());
    }

    /// Where the ink of the one character is when its cell is at (x, y).
    engine::rect glyph_at(float x, float y) const { return {glyph.x + x, glyph.y + y, glyph.width, glyph.height}; }

    float line = 0;
    engine::rect glyph;
};

TEST_F(slabel, starts_with_its_defaults_and_wraps_negative_colours)
{
    EXPECT_EQ(eval("label:get_font_name(), label:get_font_size(), label:get_font_color(), label:get_layout(),"
                   "label:get_is_multiline(), label:get_border_color(), label:get_width()"),
              "Arial,20,4294967295,33,false,0,20");
    // Nil keeps the font, and colours wrap to 32 bits: -16777216 becomes 0xff000000. The size 12.9
    // is cut to 12, as the width of the one wide character shows.
    run("label:set_font_name(nil) label:set_font_color(-16777216) label:set_border_color(-1) "
        "label:set_font_size(12.9)");
    EXPECT_EQ(eval("label:get_font_name(), label:get_font_color(), label:get_border_color(), label:get_width()"),
              "Arial,4278190080,4294967295,12");
    EXPECT_EQ(eval("label:set_is_multiline(1)"),
              "error: Error in sui::slabel::set_is_multiline (arg 2), expected 'bool' got 'number'");
}

TEST_F(slabel, takes_and_gives_utf8_or_gbk)
{
    // Lua's \214\208 is decimal for the two GBK bytes of 中. The character length counts a wide
    // character as 2, so a中 has 1 + 2 = 3.
    run(R"(label:set_text_gbk('a\214\208'))");
    EXPECT_EQ(eval("label:get_text(), label:get_text_len(), label:get_character_len()"), "a中,2,3");
    // From here on `set_text` and `get_text` speak GBK, while the functions with an encoding in
    // their name keep to it.
    run(R"(smanager.set_font_encode(smanager.slabel_encode_gbk) label:set_text('\206\196'))");
    EXPECT_EQ(eval("label:get_text_utf8(), label:get_text()"), "文,\xce\xc4");
    run("label:set_text_utf8('\U0001F600')");
    EXPECT_EQ(eval("label:get_text_gbk()"), "?????");
    run("label:set_text(nil)");
    EXPECT_EQ(eval("label:get_text_gbk(), label:get_width()"), ",0");
}

TEST_F(slabel, one_line_is_aligned_in_its_box)
{
    const float spare = 40;
    run("label:set_position(5, 7) label:set_width_height(60, label:get_height() + 40)");
    // Flags add up: 1, 2 and 4 are left, middle and right, 16, 32 and 64 top, middle and bottom. A
    // direction without a flag is centred, as 4 and 16 alone show. The box of 60 leaves 40 beside
    // the character of 20.
    for (const auto& [flags, share] :
         {std::pair{17, engine::point{0, 0}}, {34, {0.5, 0.5}}, {68, {1, 1}}, {4, {1, 0.5}}, {16, {0.5, 0}}})
    {
        run("label:set_layout(" + std::to_string(flags) + ")");
        EXPECT_EQ(ink_bounds(draw()), glyph_at(5 + spare * share.x, 7 + spare * share.y)) << flags;
    }
}

TEST_F(slabel, text_on_half_a_pixel_looks_the_same)
{
    run("label:set_text('Wg中') label:set_layout(34)");
    const picture whole = draw();
    // One spare pixel puts the middle at 0.5, where glyphs would blur if they were not drawn on
    // whole pixels.
    run("label:set_width_height(label:get_width() + 1, label:get_height() + 1)");
    EXPECT_TRUE(same_picture(draw(), whole, 0));
}

TEST_F(slabel, several_lines_start_at_the_top_left_and_never_size_it)
{
    run(R"(label:set_text('中\n中中'))");
    EXPECT_EQ(eval("label:get_width()"), "20");
    run(R"(label:set_is_multiline(true) label:set_text('\n中中'))");
    EXPECT_EQ(eval("label:get_width()"), "20");

    // Two characters need 40, so 39 breaks them onto two lines, below the empty first one. The
    // flags 68 would put a single line at the bottom right but do not move these.
    run("label:set_layout(68) label:set_width_height(39, 110)");
    engine::rect two_lines = glyph_at(0, line);
    two_lines.height += line;
    EXPECT_EQ(ink_bounds(draw()), two_lines);
}

TEST_F(slabel, each_line_starts_at_its_x_whatever_the_line_before_held)
{
    run("label:set_is_multiline(true) label:set_width_height(100, 110) label:set_position(7, 0)");
    // Spaces leave no ink, so the bounds are those of the one character.
    for (const auto& [text, lines_before] : {std::pair{R"('   \n中')", 1}, {R"(' \n  \n中')", 2}})
    {
        run(std::string{"label:set_text("} + text + ")");
        EXPECT_EQ(ink_bounds(draw()), glyph_at(7, line * static_cast<float>(lines_before))) << text;
    }
}

TEST_F(slabel, is_cut_to_its_box)
{
    run("label:set_layout(17) label:set_width_height(10, 12)");
    const engine::rect ink = ink_bounds(draw());
    EXPECT_EQ(std::pair(ink.x + ink.width, ink.y + ink.height), std::pair(10.0F, 12.0F));
}

TEST_F(slabel, has_its_colour_outline_alpha_and_gray)
{
    // Draws anew at each call, so it sees the label's latest settings.
    const auto shows = [&](std::uint32_t color) {
        return std::ranges::any_of(draw().pixels,
                                   [&](std::uint32_t pixel) -> bool { return same_color(pixel, color); });
    };
    // At 60 the strokes are wide enough to have pixels of the pure colour, not just blended edges.
    run("label:set_font_size(60) label:set_font_color(0xffff0000)");
    const engine::rect plain = ink_bounds(draw());
    EXPECT_TRUE(shows(red));

    run("label:set_border_color(0xff0000ff) label:set_border_weight(2)");
    EXPECT_EQ(ink_bounds(draw()), (engine::rect{plain.x - 2, plain.y - 2, plain.width + 4, plain.height + 4}));
    EXPECT_TRUE(shows(red) && shows(blue));
    // Text and outline together take one draw call.
    EXPECT_EQ(engine::renderer::get_instance().get_statistics().draw_calls, 1U);

    run("label:set_border_color(0) label:set_enable_gray(true)");
    EXPECT_TRUE(shows(0xff4c4c4c) && !shows(red));
    run("label:set_enable_gray(false) label:set_alpha(128)");
    EXPECT_TRUE(shows(0xff800000) && !shows(red));
}

TEST_F(slabel, drawing_moving_and_recolouring_never_lay_it_out)
{
    const sui::font_resources_manager& fonts = sui::font_resources_manager::get_instance();
    const std::uint64_t lookups = fonts.get_statistics().lookups;
    // The size set is the one it has already, so this too needs no new layout.
    run("label:set_position(3, 3) label:set_alpha(9) label:set_font_color(-2) label:set_font_size(20)");
    step();
    EXPECT_EQ(fonts.get_statistics().lookups, lookups);
}

TEST_F(slabel, comes_from_a_library)
{
    // Property 22 takes the same flags as `set_layout`: 20 is 16 + 4, top right, which puts the
    // character at 50 - 20 = 30.
    const ui::element body = ui::font("body", 20, white)
                                 .set(18, tagged::text("Serif"))
                                 .set(22, tagged::uint8(20))
                                 .set(24, tagged::boolean(true))
                                 .set(25, tagged::uint32(0x000000ff)) // no outline, which would move the ink
                                 .set(26, tagged::float32(1.5));
    files.ship("texts.sui", ui::library{.elements = {body, ui::element{ui::kind::component, "panel"}.frame(
                                                               {ui::label(0, "中", 50, 30).named("title").at(0, 8)})}}
                                .bytes());
    run("label:hide() panel = smanager.load_lib('texts:panel') panel:show()");
    EXPECT_EQ(ink_bounds(draw()), glyph_at(30, 8));
    run("body = smanager.load_lib('texts:body')");
    EXPECT_EQ(eval("body:get_font_name(), body:get_is_multiline(), body:get_border_color(), body:get_border_weight()"),
              "Serif,true,255,1.5");
}

TEST(sfont_util, counts_measures_cuts_and_converts)
{
    const ui_stage stage;
    // Names that are not globals are looked up in `sfont_util`, so the calls need no prefix.
    stage.run("setmetatable(_G, {__index = sfont_util})");
    // Spacing counts for each character: 2 x (20 + 3) = 46, and at 20 + 1 two characters fit 42
    // exactly. `measure_by` stops after a line break and keeps it. A stray byte \128 takes the
    // seven bytes after it as one wide character, so with the `h` left over the length is 2 + 1 =
    // 3.
    for (const auto& [call, result] : named_files{
             {"get_font_item_len('abc中'), get_character_len('abc中'), get_character_len(nil)", "4,5,0"},
             {R"(get_character_len('\128abcdefgh'), get_character_len('\228'))", "3,2"},
             {R"(get_character_len('\255abcdefgh'), sub_text('\128abcdefgh', 1))", "3,\x80"
                                                                                   "abcdefg"},
             {"sub_text('aé中', 2), sub_text('ab', 0), sub_text('ab', -3), sub_text('ab', 9), sub_text(nil, 1)",
              "aé,,,ab,"},
             {"measure_width('中文', nil, 20, 3), measure_width(nil, 'Arial', 20, 3)", "46,0"},
             {"measure_width('中文', '', 20, 2^31), measure_width('中', '', 0, 5)", "2147483647,0"},
             {"measure_by('中文字', nil, 20, 1, 42), measure_by('中', nil, 20, 0, 19)", "中文,"},
             {R"(measure_by('ab\ncd', 'Arial', 20, 0, 999), measure_by('\nab', '', 20, 0, 999))", "ab\n,\n"},
             {R"(utf8_to_gbk('中'), gbk_to_utf8('\214\208'), gbk_to_utf8('\214'), utf8_to_gbk(12))", "\xd6\xd0,中,,12"},
             {"gbk_to_utf8('a', 'b')", "error: Error in sfont_util::gbk_to_utf8 expected 1 args, got 2 "},
             {"utf8_to_gbk({})", "error: Error in sfont_util:utf8_to_gbk (arg 1) expected string, got table"}})
        EXPECT_EQ(stage.eval(call), result) << call;
}

} // namespace
