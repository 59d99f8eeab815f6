// Streams over a block of memory. Each is used by one thread at a time.
#pragma once

#include "clib/io/stream.h"

#include <memory>

namespace clib
{

/// Reads a block that it owns or borrows. A borrowed block must outlive the reading, unchanged.
class simem_stream : public sistream
{
public:
    simem_stream() = default;

    /// Owns `size` zero bytes, to be filled through `owned_bytes`.
    explicit simem_stream(std::size_t size) { reset(size); }

    /// Borrows `bytes`, or owns a copy of them.
    explicit simem_stream(byte_span bytes, bool copy = false) { reset(bytes, copy); }

    /// A copy owns the source's whole block and reads it from the start.
    simem_stream(const simem_stream& other) : sistream() { reset(other.block_, true); }
    simem_stream& operator=(const simem_stream& other);

    bool reset(byte_span bytes, bool copy = false);

    /// Drops a borrowed block. An owned one under `size` bytes grows to that, keeps its content and is read anew.
    bool reset(std::size_t size);

    /// Releases an owned block; a borrowed one stays.
    void clear();

    std::span<std::uint8_t> owned_bytes() { return owned_; }
    byte_span unread() const { return block_.subspan(position_); }

    std::size_t avaible() const override { return block_.size() - position_; }
    bool read_bytes(void* target, std::size_t size) override;
    const std::uint8_t* get_bytes(std::size_t size) override;
    const std::uint8_t* get_data() const override { return block_.data(); }
    const std::uint8_t* get_current_point() const override { return block_.data() + position_; }
    std::size_t get_current_offset() const override { return position_; }
    bool skip_point(std::size_t size) override { return skip_point(position_, size); }
    bool skip_point(std::size_t offset, std::size_t size) override;

private:
    byte_vector owned_;
    byte_span block_;
    std::size_t position_ = 0;
};

/// What the two writing streams keep: a block whose front is written and whose capacity grows in steps.
struct stepped_block
{
    /// Makes room for `size` more bytes. When there is no memory for that, the block becomes empty.
    bool make_room(std::size_t size, std::size_t step);

    /// `source` may lie in the block itself.
    bool append(const void* source, std::size_t size, std::size_t step);

    byte_vector bytes;
    std::size_t written = 0;
};

/// Written at its end and read from its front: the base of packets and of scripts' buffers.
class smem_stream : public sistream, public sostream
{
public:
    smem_stream() = default;

    /// Owns a copy of `bytes`, ready to be read.
    explicit smem_stream(byte_span bytes);

    static std::unique_ptr<smem_stream> create() { return std::make_unique<smem_stream>(); }
    static void remove(std::unique_ptr<smem_stream>& stream) { stream.reset(); }

    /// All that was written, and the part of it not read yet. Valid until the next write.
    byte_span written() const { return {block_.bytes.data(), block_.written}; }
    byte_span unread() const { return written().subspan(position_); }

    /// The room behind the written bytes, for filling in place: `check_size`, fill, then `skip_write`.
    std::span<std::uint8_t> room() { return std::span{block_.bytes}.subspan(block_.written); }

    std::size_t avaible() const override { return block_.written - position_; }
    bool read_bytes(void* target, std::size_t size) override;
    const std::uint8_t* get_bytes(std::size_t size) override;
    std::size_t get_current_offset() const override { return position_; }
    bool skip_point(std::size_t size) override { return skip_point(position_, size); }
    bool skip_point(std::size_t offset, std::size_t size) override;

    /// A write of no bytes fails.
    bool write_bytes(const void* source, std::size_t size) override;

    /// Makes room for `size` more bytes. When there is no memory for that, the stream becomes empty.
    bool check_size(std::size_t size);
    bool set_container(std::size_t size) { return check_size(size); }

    /// Counts `size` bytes of the room, at most all of it, as written.
    void skip_write(std::size_t size);

    /// Zeroes the room.
    void clear_memory();

    /// Sets the capacity. Making it smaller rewinds both reading and writing.
    bool resize(std::size_t capacity);

private:
    stepped_block block_;
    std::size_t position_ = 0;
};

/// Collects what is written to it.
class somem_stream : public sostream
{
public:
    somem_stream() = default;
    explicit somem_stream(byte_span bytes) : block_{{bytes.begin(), bytes.end()}, bytes.size()} {}
    somem_stream(const somem_stream& other) : somem_stream(other.written()) {}
    somem_stream& operator=(const somem_stream& other);

    /// Valid until the next write.
    byte_span written() const { return {block_.bytes.data(), block_.written}; }

    const std::uint8_t* get_data() const { return block_.bytes.data(); }
    std::size_t get_data_size() const { return block_.written; }
    std::size_t get_capacity() const { return block_.bytes.size(); }

    bool write_bytes(const void* source, std::size_t size) override;
    bool check_size(std::size_t size);

    /// Appends what `other` holds.
    somem_stream& operator+(const somem_stream& other);

    /// Takes back everything written after the first `size` bytes.
    void truncate(std::size_t size);
    void clear() { block_ = {}; }

private:
    stepped_block block_;
};

} // namespace clib
