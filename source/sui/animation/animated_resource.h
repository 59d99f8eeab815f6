// The tables of an animation file; docs/formats.md has its layout. Any thread may read a file or a click block.
#pragma once

#include "clib/io/bytes.h"

#include <map>
#include <optional>

namespace sui
{

/// Where an image lies in the file.
struct animated_resource_item
{
    std::uint8_t bitmap_type = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

/// A rectangle of one of the images.
struct animated_element_data
{
    std::uint16_t texture = 0;
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

/// An element in its place in a frame.
struct animated_piece
{
    std::uint16_t element = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t depth = 0;
    std::uint8_t alpha = 0;
};

struct animated_state_data
{
    std::uint16_t interval = 0;                        ///< milliseconds a frame
    clib::vector<clib::vector<animated_piece>> frames; ///< never empty

    std::uint8_t frame_count() const { return static_cast<std::uint8_t>(frames.size()); }
};

struct animated_resource
{
    /// Nothing for a damaged file. `click_section` becomes what follows the tables.
    static std::optional<animated_resource> read(clib::byte_span file, clib::byte_span& click_section);

    /// Null when there is no such state.
    const animated_state_data* find_state(std::uint16_t state) const;

    /// The frame of a state that carries a sign.
    std::optional<std::uint8_t> find_sign(std::uint16_t state, std::uint8_t sign) const;

    std::uint16_t anchor_x = 0;
    std::uint16_t anchor_y = 0;
    clib::vector<animated_resource_item> images;
    clib::vector<clib::string> image_names; ///< in place of images; such a file shows nothing
    clib::vector<animated_element_data> elements;
    std::map<std::uint16_t, animated_state_data> states;
    std::map<std::uint16_t, std::map<std::uint8_t, std::uint8_t>> signs;
};

} // namespace sui
