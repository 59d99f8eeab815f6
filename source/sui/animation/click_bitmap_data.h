// The bitmaps by which an animation is hit pixel for pixel; docs/formats.md has their block. Any thread may read one.
#pragma once

#include "clib/io/bytes.h"

#include <map>
#include <optional>

namespace sui
{

class click_bitmap_data
{
public:
    /// Reads the block that lies anywhere in `section`; nothing when there is none, or it is damaged.
    static std::optional<click_bitmap_data> parse_click_bit_bitmap(clib::byte_span section);

    /// The bitmaps are this many times smaller than the pictures.
    int get_scale() const { return scale_; }

    /// `x` and `y` are pixels of the bitmaps, from the animation's position.
    bool hits(std::uint16_t state, std::uint8_t frame, int x, int y) const;

private:
    struct click_bitmap_item
    {
        std::uint16_t width;
        std::uint16_t height;
        std::uint32_t offset;
    };

    struct click_bitmap_item_info
    {
        std::uint16_t bitmap;
        std::int16_t dx;
        std::int16_t dy;
    };

    using frame_list = clib::vector<clib::vector<std::uint16_t>>; // of indices into the pieces

    int scale_ = 0;
    std::map<std::uint16_t, frame_list> states_;
    clib::vector<click_bitmap_item_info> pieces_;
    clib::vector<click_bitmap_item> bitmaps_;
    clib::byte_vector bits_;
};

} // namespace sui
