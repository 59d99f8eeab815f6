/*
 * Decodes the tables of an animation from its raw bytes and answers lookups in them.
 * `animated_resource::read` passes one reader through the helpers, and the reader's position is
 * all that links them, so each helper must take in its whole table before the next one starts. The
 * helpers fill the resource as they go and leave the verdict to the single `ok` test at the end.
 * Whatever follows the last table is handed back for the click bitmaps.
 */
#include "sui/animation/animated_resource.h"

#include "clib/io/byte_reader.h"

namespace sui
{
namespace
{

constexpr std::size_t anchor_offset = 47;
// Image offsets count from here, which is where the fields that `read` takes in end: 47, three
// 16-bit fields to 53, the mode byte to 54, a 32-bit length to 58.
constexpr std::uint64_t image_block_offset = 58;

constexpr std::size_t element_size = 10;
// The bytes that `read_frame` takes for a piece: 2 + 2 + 2 + 4 + 1. It is the packed size in the
// file, so `sizeof` the padded struct would not do.
constexpr std::size_t piece_size = 11;

enum texture_mode : std::uint8_t
{
    stored_images,
    named_images,
    stored_images_with_own_length
};

/// A count with its top bit set stands for none.
int read_signed_count(clib::byte_reader& reader)
{
    return std::max<int>(reader.read<std::int16_t>(), 0);
}

void skip_image_block(clib::byte_reader& reader, std::uint8_t mode)
{
    const auto length = reader.read<std::uint32_t>();
    // A zero length ends the block in every mode, so no second length is read after it.
    if (length == 0)
        return;
    if (mode == stored_images)
        reader.skip(length);
    else if (mode == stored_images_with_own_length)
        reader.skip(reader.read<std::uint32_t>());
    else
        reader.fail();
}

/// An image that the file does not hold keeps its place, with no bytes.
animated_resource_item read_image(clib::byte_reader& reader, std::size_t file_size)
{
    const auto type = reader.read<std::uint8_t>();
    const std::uint64_t first = image_block_offset + reader.read<std::uint32_t>();
    const std::uint64_t last = image_block_offset + reader.read<std::uint32_t>();
    // `last` is inclusive: stored values 0 and 99 become 58 and 157, a size of 100. The sums are
    // 64-bit so that they cannot wrap, and the limit lets offset and size fit in 32 bits.
    if (first > last || last >= std::min<std::uint64_t>(file_size, UINT32_MAX))
        return {type};
    return {type, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last - first + 1)};
}

void read_images(clib::byte_reader& reader, std::uint8_t mode, std::size_t file_size, animated_resource& resource)
{
    for (int left = read_signed_count(reader); left > 0 && reader.ok(); --left)
    {
        if (mode == named_images)
            resource.image_names.emplace_back(reader.read_text(reader.read<std::uint8_t>()));
        else if (mode == stored_images || mode == stored_images_with_own_length)
            resource.images.push_back(read_image(reader, file_size));
        else
            reader.fail();
    }
}

void read_elements(clib::byte_reader& reader, animated_resource& resource)
{
    const int count = read_signed_count(reader);
    // The count is held against the bytes before memory is set aside for it.
    resource.elements.resize(reader.can_hold(count, element_size) ? count : 0);
    for (animated_element_data& element : resource.elements)
    {
        for (std::uint16_t* field : {&element.texture, &element.x, &element.y, &element.width, &element.height})
            *field = reader.read<std::uint16_t>();
    }
}

clib::vector<animated_piece> read_frame(clib::byte_reader& reader)
{
    const auto count = reader.read<std::uint8_t>();
    clib::vector<animated_piece> pieces(reader.can_hold(count, piece_size) ? count : 0);
    for (animated_piece& piece : pieces)
    {
        // A braced list is evaluated from left to right, which keeps these reads in file order.
        piece = {reader.read<std::uint16_t>(), reader.read<std::int16_t>(), reader.read<std::int16_t>(),
                 reader.read<std::int32_t>(), reader.read<std::uint8_t>()};
    }
    return pieces;
}

void read_states(clib::byte_reader& reader, animated_resource& resource)
{
    for (int left = reader.read<std::uint16_t>(); left > 0 && reader.ok(); --left)
    {
        const auto id = reader.read<std::uint16_t>();
        animated_state_data state{reader.read<std::uint16_t>(), {}};
        state.frames.resize(reader.read<std::uint8_t>());
        for (auto& frame : state.frames)
            frame = read_frame(reader);
        // Dropping states without frames keeps `frames` never empty, on which `frame_count() - 1`
        // in `sanimation::update_view` relies. For a repeated id the first state stays.
        if (!state.frames.empty())
            resource.states.try_emplace(id, std::move(state));
    }
}

void read_signs(clib::byte_reader& reader, animated_resource& resource)
{
    for (int left = reader.read<std::uint16_t>(); left > 0 && reader.ok(); --left)
    {
        const auto state = reader.read<std::uint16_t>();
        std::map<std::uint8_t, std::uint8_t> frames_by_sign;
        for (int pairs = reader.read<std::uint8_t>(); pairs > 0; --pairs)
        {
            const auto frame = reader.read<std::uint8_t>();
            // The file puts the frame before the sign, while the map goes from sign to frame: the
            // pair 3, 7 lets `find_sign` answer 3 for sign 7. The first of two equal signs wins.
            frames_by_sign.try_emplace(reader.read<std::uint8_t>(), frame);
        }
        resource.signs.try_emplace(state, std::move(frames_by_sign));
    }
}

} // namespace

std::optional<animated_resource> animated_resource::read(clib::byte_span file, clib::byte_span& click_section)
{
    clib::byte_reader reader{file};
    animated_resource resource;
    reader.seek(anchor_offset);
    resource.anchor_x = reader.read<std::uint16_t>();
    resource.anchor_y = reader.read<std::uint16_t>();
    reader.skip(sizeof(std::uint16_t));

    const auto mode = reader.read<std::uint8_t>();
    skip_image_block(reader, mode);
    read_images(reader, mode, file.size(), resource);
    read_elements(reader, resource);
    read_states(reader, resource);
    read_signs(reader, resource);
    click_section = reader.read_rest();
    return reader.ok() ? std::optional{std::move(resource)} : std::nullopt;
}

const animated_state_data* animated_resource::find_state(std::uint16_t state) const
{
    const auto found = states.find(state);
    return found == states.end() ? nullptr : &found->second;
}

std::optional<std::uint8_t> animated_resource::find_sign(std::uint16_t state, std::uint8_t sign) const
{
    const auto table = signs.find(state);
    if (table == signs.end() || !table->second.contains(sign))
        return std::nullopt;
    return table->second.at(sign);
}

} // namespace sui
