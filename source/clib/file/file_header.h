// The 44-byte header that opens the game's binary files, and the body behind it. Plain values, for any thread.
#pragma once

#include "clib/io/stream.h"

#include <array>

namespace clib::file_util
{

enum class file_type : std::uint8_t
{
    animation = 1,
    ui_library = 2,
    script = 3, ///< also protocol descriptions
    map = 4,
    image = 6,
    pack = 7,
    pvr = 10,
    pvr_compressed = 11,
    atitc = 12,
    atitc_compressed = 13,
    dds = 14,
    dds_compressed = 15,
    etc1 = 16,
    etc1_compressed = 17,
    any = 30, ///< never stored: tells a header check to accept every type
};

struct file_header
{
    static constexpr std::uint16_t stored_size = 44;
    static constexpr std::uint16_t current_version = 1;
    static constexpr std::uint8_t plain_mode = 0;
    static constexpr std::uint8_t scrambled_mode = 2;

    virtual ~file_header() = default;

    virtual std::size_t get_header_size() const { return header_size; }

    /// Reads the fields from the front of `bytes` without judging them. False when there are too few.
    virtual bool unserial(byte_span bytes);

    /// Writes the fields.
    virtual bool serial(sostream& stream) const;

    std::uint16_t header_size = stored_size;
    std::uint16_t version = current_version;
    std::uint32_t body_size = 0;
    file_type type = file_type::image;
    std::uint8_t body_mode = plain_mode;
    std::uint16_t reserved = 0;
    std::array<std::uint8_t, 16> first_block{}; ///< the key of a scrambled body
    std::array<std::uint8_t, 16> second_block{};
};

/// The content of a file that may or may not be wrapped in a header, as scripts and protocol descriptions are. With a
/// header of the current version, the wanted type and the right sizes, that is the body, unscrambled; else the whole
/// file. Plain bytes are borrowed from `file`.
class file_body
{
public:
    file_body(byte_span file, file_type wanted);

    byte_span bytes() const { return unscrambled_.empty() ? stored_ : unscrambled_; }
    bool was_wrapped() const { return wrapped_; }

private:
    byte_span stored_;
    byte_vector unscrambled_;
    bool wrapped_ = false;
};

} // namespace clib::file_util
