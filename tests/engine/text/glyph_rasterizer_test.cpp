#include "engine/text/glyph_rasterizer.h"

#include <gtest/gtest.h>

namespace
{

/// The row below the lowest ink; 0 without any.
int foot_of(const engine::image& glyph)
{
    const auto lowest = clib::as_text(glyph.pixels).find_last_not_of('\0');
    return lowest == std::string_view::npos ? 0 : static_cast<int>(lowest) / glyph.width + 1;
}

TEST(glyph_rasterizer, all_glyphs_share_a_line_height_and_a_baseline)
{
    const auto draw = [](char32_t character)
    { return engine::rasterize_glyph(character, "Thonburi-Bold", 40).value(); };
    const engine::image letter = draw(U'H');
    for (const char32_t other : {U'x', U'g', U' ', U'中'})
        EXPECT_EQ(draw(other).height, letter.height);

    EXPECT_EQ(foot_of(draw(U'x')), foot_of(letter));
    EXPECT_GT(foot_of(draw(U'g')), foot_of(letter));
    EXPECT_NEAR(foot_of(draw(U'中')), foot_of(letter), 6);
    EXPECT_EQ(foot_of(draw(U' ')), 0);
    EXPECT_EQ(draw(U'中').width, 40);
    EXPECT_LT(draw(U'i').width, draw(U'W').width) << "an unknown name means a proportional font";
}

TEST(glyph_rasterizer, gives_nothing_for_what_cannot_be_drawn)
{
    EXPECT_FALSE(engine::rasterize_glyph(0x10fffd, "Arial", 20));
    EXPECT_FALSE(engine::rasterize_glyph(U'a', "Arial", 0));
    EXPECT_FALSE(engine::rasterize_glyph(U'a', "Arial", 1 << 30));
}

} // namespace
