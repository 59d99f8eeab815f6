/*
 * Checks how text layouts get their glyphs from shared font atlases, and how the text is measured
 * and wrapped. Laying out a text looks up its glyphs in the manager's cache, draws the absent ones
 * into atlases and places them on lines. A layout holds references to its atlases, which is what
 * keeps them from being swept by update. The last test covers the UTF-8 and wide text conversions.
 */
#include "engine/director/view.h"
#include "sui/font/font_resources_manager.h"
#include "sui/font/font_util.h"
#include "sui/font/text_layout.h"
#include "sui/texture/texture_counters.h"
#include "support/file_roots.h"
#include "support/screen.h"

namespace
{

using sui::font_util;

class font_cache : public testing::Test
{
protected:
    // Lays out without wrapping or a width limit. The result must be kept for as long as a pointer
    // from atlas_of is used.
    static sui::text_layout lay_out(std::string_view text, int size = 20) { return {text, size, false, {}}; }
    static sui::font_texture* atlas_of(const sui::text_layout& text, std::size_t index = 0)
    {
        return text.get_glyphs()[index].glyph.atlas.get();
    }

    test::screen display;
    sui::font_resources_manager& fonts = sui::font_resources_manager::get_instance();
};

TEST_F(font_cache, atlases_are_sized_for_their_font_overflow_and_are_shared)
{
    for (const auto& [size, side] : {std::pair{29, 64}, {30, 128}, {60, 256}})
        EXPECT_EQ(atlas_of(lay_out("a", size))->get_side(), side);
    fonts.clear();
    EXPECT_EQ(std::pair(sui::g_font_tex_count, sui::g_font_tex_size), std::pair(0L, 0L));

    // Three of these fit across, and two lines down.
    const sui::text_layout first = lay_out("一二三四五六七");
    EXPECT_EQ(atlas_of(first, 5), atlas_of(first, 0));
    // Six glyphs fill the first 64 by 64 atlas, so the seventh, at index 6, opens another.
    EXPECT_NE(atlas_of(first, 6), atlas_of(first, 0));

    const std::uint64_t drawn = fonts.get_statistics().glyphs_drawn;
    // The first character is already cached and only the second is drawn. It goes into a third
    // atlas although the second one still has room, hence the total of 3 * 64 * 64.
    const sui::text_layout second = lay_out("二八");
    EXPECT_EQ(atlas_of(second, 0), atlas_of(first, 0));
    EXPECT_NE(atlas_of(second, 1), atlas_of(first, 6)) << "each text starts an atlas of its own";
    EXPECT_EQ(fonts.get_statistics().glyphs_drawn, drawn + 1);
    EXPECT_EQ(std::pair(sui::g_font_tex_count, sui::g_font_tex_size), std::pair(3L, 3L * 64 * 64));
}

TEST_F(font_cache, an_atlas_goes_when_it_has_been_unused_for_the_keep_time)
{
    const auto atlases_at = [&](std::uint64_t now)
    {
        fonts.update(now);
        return fonts.list_atlases().size();
    };
    lay_out("a");
    EXPECT_EQ(atlases_at(1000), 1U);
    {
        // Holding this layout over the update at 20000 counts as use, so the keep time does not
        // run from the first layout.
        const sui::text_layout shown_again = lay_out("a");
        EXPECT_EQ(atlases_at(20000), 1U);
    }
    EXPECT_EQ(atlases_at(21000), 1U);
    EXPECT_EQ(atlases_at(35999), 1U);
    EXPECT_EQ(atlases_at(36000), 1U) << "sweeps are half a second apart";
    // The update at 35999 swept too early to remove the atlas, and 36000 is just 1 ms later. At
    // 36499 the 500 ms between sweeps have passed, so the atlas goes.
    EXPECT_EQ(atlases_at(36499), 0U);
    EXPECT_EQ(lay_out("a").get_glyphs().size(), 1U);
}

TEST_F(font_cache, glyphs_are_drawn_in_pixels_and_measured_in_points)
{
    EXPECT_EQ(lay_out("中").get_width(), 20);
    // A point is now two pixels wide, so the cached 20 pixel glyph cannot serve: a 40 pixel one is
    // drawn, yet the width in points stays 20.
    engine::view::get_instance().set_design_resolution({80, 60}, engine::resolution_policy::exact_fit);
    const sui::text_layout doubled = lay_out("中");
    EXPECT_EQ(doubled.get_glyphs()[0].glyph.texels.width, 40);
    EXPECT_EQ(doubled.get_width(), 20);
}

TEST_F(font_cache, odd_fonts_sizes_and_bytes_are_survived)
{
    for (const int size : {-5, 100000, INT32_MAX, INT32_MIN})
        EXPECT_TRUE(lay_out("a", size).get_glyphs().empty()) << size;
    EXPECT_TRUE(fonts.list_atlases().empty());

    const int question_mark = lay_out("?").get_width();
    // Cut, invalid or glyphless input measures as one question mark for the whole string. In the
    // third case the bracket is swallowed with the bad lead byte.
    for (const char* undrawable : {"\xe4\xb8", "\xff", "\xc3(", "\t", "\xf4\x8f\xbf\xbd"})
        EXPECT_EQ(lay_out(undrawable).get_width(), question_mark) << undrawable;

    const test::file_roots files;
    files.ship("shipped.ttf", "");
    fonts.set_default_font_name("shipped.ttf");
    // A font file that exists but is empty gives no glyphs, while a missing one falls back to a
    // font that can draw.
    EXPECT_TRUE(lay_out("b").get_glyphs().empty());
    fonts.set_default_font_name("missing.TTF");
    EXPECT_EQ(lay_out("bc").get_glyphs().size(), 2U);
}

TEST_F(font_cache, lines_wrap_by_character_however_long_the_text)
{
    const auto lines_of = [](std::string_view text, std::optional<int> width)
    {
        std::string lines;
        const sui::text_layout layout{text, 20, true, width};
        for (const auto& placed : layout.get_glyphs())
            lines += std::to_string(placed.line);
        return lines + "/" + std::to_string(layout.get_line_count());
    };
    // At size 20 a character is 20 wide, so two fit in 40. A width of 5 still takes one character
    // per line, and a trailing newline opens a last, empty line.
    EXPECT_EQ(lines_of("中中中中中", 40), "00112/3");
    EXPECT_EQ(lines_of("中中中", 5), "012/3");
    EXPECT_EQ(lines_of("中\n\n中中\n", std::nullopt), "022/4");

    std::string essay;
    // 70000 characters go past what a 16-bit index can count. With five to a line they make 14000
    // lines, the last glyph standing at 4 * 20 = 80.
    for (int character = 0; character < 70000; ++character)
        essay += "中";
    const sui::text_layout layout{essay, 20, true, 100};
    EXPECT_EQ(layout.get_line_count(), 14000);
    EXPECT_EQ(layout.get_glyphs().back().x, 80);
}

TEST(font_util, converts_between_utf8_and_wide_text)
{
    EXPECT_EQ(font_util::wchar_to_char(L"aé中\U0001F600"), "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80");
    EXPECT_EQ(font_util::char_to_wchar("a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80"), L"aé中\U0001F600");
    // The two bytes of the cut sequence become a single character after the a.
    EXPECT_EQ(font_util::char_to_wchar("a\xf0\x9f").size(), 2U);
}

} // namespace
