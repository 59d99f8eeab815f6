/*
 * Reads the click bitmaps of an animation and tests points against them. `parse_click_bit_bitmap`
 * finds the marked block, reads states, pieces and bitmaps, then the bits that the bitmaps share.
 * It checks each bitmap's extent against those bits, which is what lets `hits` index them without
 * a test of its own. `hits` goes from state and frame to pieces, and from each piece to its
 * bitmap.
 */
#include "sui/animation/click_bitmap_data.h"

#include "clib/compress/compression.h"
#include "clib/io/byte_reader.h"

namespace sui
{
namespace
{

constexpr std::string_view block_mark = "CBB";

/// The block behind its mark and its length; a failed reader when there is none.
clib::byte_reader find_block(clib::byte_span section)
{
    clib::byte_reader search{section};
    const std::size_t start = clib::as_text(section).find(block_mark);
    search.seek(start);
    search.skip(block_mark.size());
    const auto length = search.read<std::uint32_t>();
    // The stored length counts from the mark, so the reader goes back there and the 3 + 4 bytes of
    // mark and length are skipped inside the block. A length of 100 leaves 93 bytes of content.
    search.seek(start);

    clib::byte_reader block{search.read_bytes(length)};
    block.skip(block_mark.size() + sizeof length);
    return block;
}

clib::byte_vector read_bits(clib::byte_reader& reader, bool compressed)
{
    const auto stored_size = reader.read<std::uint32_t>();
    // The second size is in the file only for compressed bits.
    const auto inflated_size = compressed ? reader.read<std::uint32_t>() : 0;
    const clib::byte_span stored = reader.read_bytes(stored_size);
    if (!compressed)
        return {stored.begin(), stored.end()};

    clib::byte_vector inflated;
    if (!clib::data::decompress(clib::data::scompress_type::zlib, stored, inflated_size, inflated))
        reader.fail();
    return inflated;
}

} // namespace

std::optional<click_bitmap_data> click_bitmap_data::parse_click_bit_bitmap(clib::byte_span section)
{
    clib::byte_reader reader = find_block(section);
    const bool compressed = reader.read<std::uint8_t>() != 0;
    if (reader.read<std::uint8_t>() == 0 || reader.read<std::uint8_t>() == 0)
        return std::nullopt; // the file's writer has switched the block off

    click_bitmap_data data;
    data.scale_ = reader.read<std::uint8_t>();
    for (int left = reader.read<std::uint16_t>(); left > 0 && reader.ok(); --left)
    {
        const auto state = reader.read<std::uint16_t>();
        frame_list frames(reader.read<std::uint8_t>());
        for (auto& frame : frames)
        {
            frame.resize(reader.read<std::uint8_t>());
            std::ranges::generate(frame, [&] { return reader.read<std::uint16_t>(); });
        }
        data.states_.try_emplace(state, std::move(frames));
    }
    for (int left = reader.read<std::uint16_t>(); left > 0 && reader.ok(); --left)
        data.pieces_.push_back(
            {reader.read<std::uint16_t>(), reader.read<std::int16_t>(), reader.read<std::int16_t>()});
    for (int left = reader.read<std::uint16_t>(); left > 0 && reader.ok(); --left)
        data.bitmaps_.push_back(
            {reader.read<std::uint16_t>(), reader.read<std::uint16_t>(), reader.read<std::uint32_t>()});
    data.bits_ = read_bits(reader, compressed);

    // The bits are rounded up to whole bytes: 10 by 3 is 30 bits, and (30 + 7) / 8 gives 4 bytes.
    // The 64-bit product keeps large sizes from wrapping past the check.
    const auto lies_within = [&](const click_bitmap_item& bitmap)
    { return bitmap.offset + (std::uint64_t{bitmap.width} * bitmap.height + 7) / 8 <= data.bits_.size(); };
    return reader.ok() && std::ranges::all_of(data.bitmaps_, lies_within) ? std::optional{std::move(data)}
                                                                          : std::nullopt;
}

bool click_bitmap_data::hits(std::uint16_t state, std::uint8_t frame, int x, int y) const
{
    const auto frames = states_.find(state);
    if (frames == states_.end() || frame >= frames->second.size())
        return false;

    for (const std::uint16_t index : frames->second[frame])
    {
        // A piece that is passed over here does not shift the point for those after it.
        if (index >= pieces_.size() || pieces_[index].bitmap >= bitmaps_.size())
            continue;

        // Each piece's offset counts from the piece before it.
        x -= pieces_[index].dx;
        // With x at 20 and pieces of dx 10 and 5, the first is tested at 10 and the second at 5.
        y -= pieces_[index].dy;
        const click_bitmap_item& bitmap = bitmaps_[pieces_[index].bitmap];
        if (x <= 0 || x >= bitmap.width || y <= 0 || y >= bitmap.height)
            continue;
        // Rows follow each other without padding, lowest bit first. In a bitmap 10 wide, x 3 and y
        // 2 give bit 23, which is bit 7 of byte 2.
        const std::size_t bit = x + std::size_t{bitmap.width} * y;
        if (bits_[bitmap.offset + bit / 8] >> bit % 8 & 1)
            return true;
    }
    return false;
}

} // namespace sui
