// The records of a resource pack; docs/formats.md has the layout. Plain values, for any thread.
#pragma once

#include "clib/file/file_header.h"
#include "clib/io/stream.h"
#include "clib/math/hash.h"

namespace clib
{

/// The common header, whose body size counts the whole file here, and the pack's own fields behind it.
struct file_db_header : file_util::file_header
{
    static constexpr std::size_t own_size = 45;

    std::size_t get_header_size() const override { return header_size + own_size; }

    /// Also fails without the magic.
    bool unserial(byte_span bytes) override;
    bool serial(sostream& stream) const override;

    std::uint8_t pack_version = 1;
    std::uint64_t table_size = 0;
    std::uint64_t table_offset = 0;
    std::uint64_t entry_count = 0;
    std::uint64_t data_size = 0;
    std::uint64_t data_offset = 0;
};

/// An entry of the table.
struct file_des
{
    static constexpr std::size_t stored_size = 32;

    /// `serial` reads and `unserial` writes.
    bool serial(sistream& stream);
    bool unserial(sostream& stream) const;

    math::md5long key;
    std::uint64_t size = 0;
    std::uint64_t offset = 0; ///< from the start of the pack
};

} // namespace clib
