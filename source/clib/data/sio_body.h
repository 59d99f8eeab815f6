// The body that maps and lists have on the wire: its size, the number of entries, then the entries.
#pragma once

#include "clib/data/sio_data.h"
#include "clib/io/memory_stream.h"

namespace clib
{

class sio_body_reader
{
public:
    /// Takes a body off `source`: borrowed where the stream is in memory, else copied.
    bool open(sistream* source);

    std::uint32_t entries_left() const { return entries_left_; }

    /// Decodes an entry: an element, or a key and a value. False past the declared count and for bad bytes.
    bool next(sio_data& first, sio_data* second = nullptr);

private:
    simem_stream entries_;
    std::uint32_t entries_left_ = 0;
};

class sio_body_writer
{
public:
    /// Encodes an entry whole or not at all.
    bool add(const sio_data& first, const sio_data* second = nullptr);

    bool write_to(sostream* target) const;

private:
    somem_stream entries_;
    std::uint32_t count_ = 0;
};

} // namespace clib
