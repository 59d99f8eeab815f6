/*
 * Builds the bytes of an animation file from plain structs. file::bytes() joins the anchor, the
 * image data, the image and element tables, the state and sign tables and an optional click block,
 * and puts the common header in front. Tables start with their count, and refer to images,
 * elements and pieces by index, so the order in the vectors matters.
 */
#include "support/formats/animation.h"

#include "support/formats/bytes.h"
#include "support/formats/compressed.h"
#include "support/formats/files.h"

namespace test::ani
{
namespace
{

// One bit for each pixel, lowest bit first, with no padding between rows. A 3 by 3 mask has 9
// pixels and takes 2 bytes; its last pixel is bit 0 of the second.
std::string bits_of(const picture& mask)
{
    std::string bits((mask.pixels.size() + 7) / 8, '\0');
    for (std::size_t index = 0; index < mask.pixels.size(); ++index)
        bits[index / 8] = static_cast<char>(bits[index / 8] | (mask.pixels[index] != 0) << index % 8);
    return bits;
}

// The counts of frames and of pieces take one byte each, so neither may exceed 255.
std::string state_table(const std::vector<state>& states)
{
    std::string table = u16(std::ssize(states));
    for (const state& each : states)
    {
        table += u16(each.id) + u16(each.interval) + u8(std::ssize(each.frames));
        for (const std::vector<piece>& frame : each.frames)
        {
            table += u8(std::ssize(frame));
            for (const piece& part : frame)
                table += u16(part.element) + u16(part.x) + u16(part.y) + u32(part.depth) + u8(part.alpha);
        }
    }
    return table;
}

// Each state gets an entry even when it has no signs.
std::string sign_table(const std::vector<state>& states, const std::vector<sign_entry>& more)
{
    std::string table = u16(std::ssize(states) + std::ssize(more));
    const auto add = [&](int state, const std::vector<sign>& signs)
    {
        table += u16(state) + u8(std::ssize(signs));
        for (const sign& marker : signs)
            table += u8(marker.frame) + u8(marker.value);
    };
    for (const state& each : states)
        add(each.id, each.signs);
    for (const sign_entry& each : more)
        add(each.state, each.signs);
    return table;
}

} // namespace

std::string click_block::bytes() const
{
    std::string frame = u8(std::ssize(pieces));
    std::string placed = u16(std::ssize(pieces));
    std::string bitmaps = u16(std::ssize(pieces));
    std::string bits;
    for (int index = 0; const piece& each : pieces)
    {
        frame += u16(index);
        // The index goes up here, after `frame` has used it, so both name the same piece.
        placed += u16(index++) + u16(each.dx) + u16(each.dy);
        // The offset counts uncompressed bytes. After a mask of 9 pixels, the next one starts at
        // 2.
        bitmaps += u16(each.mask.width) + u16(each.mask.height) + u32(std::ssize(bits));
        bits += bits_of(each.mask);
    }

    const std::string stored = compressed ? zlib(bits) : bits;
    const std::string body = u8(compressed) + u8(1) + u8(1) + u8(scale) + u16(1) + u16(state) + u8(1) + frame + placed +
                             bitmaps + u32(std::ssize(stored)) + (compressed ? u32(std::ssize(bits)) : "") + stored;
    // The size covers the whole block: 3 bytes of mark, 4 of the size itself, and the body.
    return "CBB" + u32(7 + std::ssize(body)) + body;
}

int file::add(const picture& shown)
{
    // Comes before the image is added, while images.size() is still the index it will get.
    elements.push_back({static_cast<int>(images.size()), 0, 0, shown.width, shown.height});
    images.push_back(png(shown));
    return static_cast<int>(elements.size()) - 1;
}

std::string file::bytes() const
{
    std::string block;
    std::string tables = u16(std::ssize(images));
    for (const std::string& image : images)
    {
        // The second number is the image's last byte, not its end: images of 10 and 5 bytes give 0
        // to 9 and 10 to 14.
        tables += u8(0) + u32(std::ssize(block)) + u32(std::ssize(block) + std::ssize(image) - 1);
        block += image;
    }
    tables += u16(std::ssize(elements));
    for (const element& each : elements)
        tables += u16(each.image) + u16(each.x) + u16(each.y) + u16(each.width) + u16(each.height);

    return headed(file_kind::animation, "ANI" + u16(anchor_x) + u16(anchor_y) + u16(0) + u8(0) +
                                            u32(std::ssize(block)) + block + tables + state_table(states) +
                                            sign_table(states, more_signs) + (click ? click->bytes() : ""));
}

file flip_book(const std::vector<picture>& pictures, int interval)
{
    file book{.states = {{0, interval}}};
    for (const picture& page : pictures)
        book.states[0].frames.push_back({{book.add(page)}});
    return book;
}

} // namespace test::ani
