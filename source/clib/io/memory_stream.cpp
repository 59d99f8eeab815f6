/*
 * Implements a reader over an owned or borrowed block, a stream that is both written and read, and
 * a write-only collector. Reads go through take, copy_out and seek, which share one bounds rule:
 * the position never passes the end of the block. Writes go through stepped_block, where
 * bytes.size() is the capacity and `written` counts the used front. A failed growth empties that
 * block, so smem_stream then has to zero its read position too.
 */
#include "clib/io/memory_stream.h"

#include "clib/io/try_resize.h"

#include <algorithm>
#include <cstring>

namespace clib
{
namespace
{

constexpr std::size_t read_write_step = 256;
constexpr std::size_t write_only_step = 1024;

const std::uint8_t* take(byte_span block, std::size_t& position, std::size_t size)
{
    // Compares with what is left instead of adding, which could overflow: in a block of 10 at
    // position 7, a size of 4 fails because 4 > 3.
    if (size == 0 || size > block.size() - position)
        return nullptr;
    position += size;
    return block.data() + (position - size);
}

bool copy_out(byte_span block, std::size_t& position, void* target, std::size_t size)
{
    // A null target skips take, so the position does not move.
    const std::uint8_t* source = target ? take(block, position, size) : nullptr;
    if (source)
        std::memcpy(target, source, size);
    return source != nullptr;
}

bool seek(byte_span block, std::size_t& position, std::size_t offset, std::size_t size)
{
    if (offset > block.size() || size > block.size() - offset)
        return false;
    position = offset + size;
    return true;
}

} // namespace

simem_stream& simem_stream::operator=(const simem_stream& other) // NOLINT(bugprone-unhandled-self-assignment)
{
    reset(other.block_, true);
    return *this;
}

bool simem_stream::reset(byte_span bytes, bool copy)
{
    // The copy is finished before owned_ is replaced, so `bytes` may lie in owned_ itself, as it
    // does in self-assignment.
    owned_ = copy ? byte_vector(bytes.begin(), bytes.end()) : byte_vector{};
    block_ = copy ? owned_ : bytes;
    position_ = 0;
    return true;
}

bool simem_stream::reset(std::size_t size)
{
    // A large enough owned block is left alone, its position included. The empty test lets a size
    // of 0 drop a borrowed block as well.
    if (owned_.empty() || owned_.size() < size)
    {
        owned_.resize(size);
        block_ = owned_;
        position_ = 0;
    }
    return true;
}

void simem_stream::clear()
{
    if (!owned_.empty())
        reset(byte_span{});
}

bool simem_stream::read_bytes(void* target, std::size_t size)
{
    return copy_out(block_, position_, target, size);
}

const std::uint8_t* simem_stream::get_bytes(std::size_t size)
{
    return take(block_, position_, size);
}

bool simem_stream::skip_point(std::size_t offset, std::size_t size)
{
    return seek(block_, position_, offset, size);
}

// The steps set the capacity that callers see. The vector's own reserve doubles underneath, which keeps a long run of
// small writes linear.
bool stepped_block::make_room(std::size_t size, std::size_t step)
{
    const std::size_t room = bytes.size() - written;
    if (room >= size)
        return true;
    // Rounds up to whole steps: an empty block asked for 300 bytes in steps of 256 takes 299 / 256
    // + 1 = 2 steps, a capacity of 512. Here size > room, so the subtraction cannot wrap.
    const std::size_t steps = (size - room - 1) / step + 1;
    // The size test refuses a huge request before the new capacity is summed.
    if (size < bytes.max_size() / 2 && try_resize(bytes, bytes.size() + room + steps * step))
        return true;
    *this = {};
    return false;
}

bool stepped_block::append(const void* source, std::size_t size, std::size_t step)
{
    // Taken before make_room, which may move the block and leave `source` dangling. A source in
    // front of the block wraps to a huge offset, so the single comparison below covers both sides.
    const std::size_t offset =
        reinterpret_cast<std::uintptr_t>(source) - reinterpret_cast<std::uintptr_t>(bytes.data());
    const bool from_itself = offset < bytes.size();
    if (!make_room(size, step))
        return false;
    std::memmove(bytes.data() + written, from_itself ? bytes.data() + offset : source, size);
    written += size;
    return true;
}

// The whole copy counts as written, so the first write has to grow the block.
smem_stream::smem_stream(byte_span bytes) : block_{{bytes.begin(), bytes.end()}, bytes.size()} {}

bool smem_stream::read_bytes(void* target, std::size_t size)
{
    return copy_out(written(), position_, target, size);
}

const std::uint8_t* smem_stream::get_bytes(std::size_t size)
{
    return take(written(), position_, size);
}

bool smem_stream::skip_point(std::size_t offset, std::size_t size)
{
    return seek(written(), position_, offset, size);
}

bool smem_stream::write_bytes(const void* source, std::size_t size)
{
    if (!source || size == 0)
        return false;
    if (block_.append(source, size, read_write_step))
        return true;
    // The failed append emptied the block; an old position would make avaible() wrap.
    position_ = 0;
    return false;
}

bool smem_stream::check_size(std::size_t size)
{
    if (block_.make_room(size, read_write_step))
        return true;
    position_ = 0;
    return false;
}

void smem_stream::skip_write(std::size_t size)
{
    // The cap keeps `written` within the capacity: with 100 bytes of room, a size of 150 counts
    // 100.
    block_.written += std::min(size, room().size());
}

void smem_stream::clear_memory()
{
    std::ranges::fill(room(), 0);
}

bool smem_stream::resize(std::size_t capacity)
{
    // Rewound before shrinking, since either count could lie past the new end. Growing keeps both.
    if (capacity < block_.bytes.size())
        position_ = block_.written = 0;
    if (!try_resize(block_.bytes, capacity))
        return false;
    // After a shrink `written` is 0, so this zeroes the whole block.
    clear_memory();
    return true;
}

somem_stream& somem_stream::operator=(const somem_stream& other) // NOLINT(bugprone-unhandled-self-assignment)
{
    // Copying first makes self-assignment work. The new capacity is the other stream's written
    // size, not its capacity.
    block_ = somem_stream{other}.block_;
    return *this;
}

bool somem_stream::write_bytes(const void* source, std::size_t size)
{
    // Unlike in smem_stream, writing nothing succeeds, even from null.
    return size == 0 || (source && block_.append(source, size, write_only_step));
}

bool somem_stream::check_size(std::size_t size)
{
    return block_.make_room(size, write_only_step);
}

somem_stream& somem_stream::operator+(const somem_stream& other)
{
    // Appends to this stream rather than to a new one. Adding a stream to itself works, as append
    // accepts a source in its own block.
    write_span(other.written());
    return *this;
}

void somem_stream::truncate(std::size_t size)
{
    // The capacity stays, and a size above `written` changes nothing.
    block_.written = std::min(block_.written, size);
}

} // namespace clib
