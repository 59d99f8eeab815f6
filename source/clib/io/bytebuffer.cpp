/*
 * Writes and reads records at one shared position in a growable block. Writes go through
 * `write_bytes`, which has `check` make room and then moves the position and, where needed, the
 * end of the data. Counted reads stop at the end of the data, while `read_string` may run to the
 * end of the block. To read back what was just written, the position must first be set back, as
 * the constructors do.
 */
#include "clib/io/bytebuffer.h"

#include "clib/file/file_content.h"
#include "clib/io/try_resize.h"

#include <algorithm>

namespace clib
{
namespace
{

constexpr std::int64_t max_capacity = INT32_MAX;

bool report_null_name(const char* operation)
{
    std::printf("assert %s\n", operation);
    return false;
}

} // namespace

bytebuffer::bytebuffer(byte_span data)
{
    write_bytes(data.data(), data.size());
    position_ = 0;
}

bytebuffer::bytebuffer(const char* name)
{
    load_from_file(name);
    position_ = 0;
}

bool bytebuffer::check(std::int64_t size)
{
    if (size <= available())
        return true;
    // With capacity 16 and position 10, 8 more bytes need 18 and get 32, while 100 more get 110.
    // The limit is tested before the resize, so the new size fits 32 bits.
    const std::int64_t doubled = std::min(std::int64_t{get_capacity()} * 2, max_capacity);
    return size <= max_capacity - position_ && try_resize(block_, std::max(position_ + size, doubled));
}

bool bytebuffer::write_bytes(const void* source, std::size_t size)
{
    if (!source || size > max_capacity)
        return false;
    const auto* first = static_cast<const std::uint8_t*>(source);
    const auto count = static_cast<std::int32_t>(size);

    byte_vector kept; // the source may lie in the block, which moves when it grows
    if (count > available())
    {
        // Only a write that grows the block needs this copy; otherwise `memmove` copes with an
        // overlap.
        kept.assign(first, first + size);
        first = kept.data();
    }
    if (!check(count))
        return false;
    // At the end of the block, or in an empty one, `block_[position_]` would be out of range even
    // for no bytes.
    if (count != 0)
        std::memmove(&block_[position_], first, size);
    position_ += count;
    // Overwriting earlier bytes must not shorten the data, hence the maximum.
    data_size_ = std::max(data_size_, position_);
    return true;
}

bool bytebuffer::write_buffer(const bytebuffer* other)
{
    // An empty buffer may have a null block, which `write_bytes` would refuse.
    return other && (other->data_size_ == 0 || write_bytes(other->block_.data(), other->data_size_));
}

bool bytebuffer::write_string(const char* text)
{
    return text && write_bytes(text, std::strlen(text) + 1);
}

bool bytebuffer::write_string_ex(const char* text)
{
    return text && write_counted(text, *text ? std::strlen(text) + 1 : 0);
}

bool bytebuffer::write_string_old(const char* text)
{
    return text && write_counted(text, std::strlen(text));
}

bool bytebuffer::write_counted(const char* text, std::size_t count)
{
    // The bound comes first, so that the count isn't cut to 16 bits. For `write_string_ex` the
    // zero is counted, which leaves 65534 characters for the text.
    return count <= UINT16_MAX && write_ushort(count) && write_bytes(text, count);
}

byte_span bytebuffer::read_bytes(std::int64_t size)
{
    // The position may lie beyond the data; the difference is then negative and every size is
    // refused.
    if (size <= 0 || size > data_size_ - position_)
        return {};
    position_ += static_cast<std::int32_t>(size);
    return data().subspan(position_ - size, size);
}

std::string_view bytebuffer::read_string()
{
    if (available() == 0)
        return {};
    const std::string_view text = until_zero(as_text(block_).substr(position_));
    // Steps over the zero as well: "ab" and its zero move it by 3. A text that runs to the end of
    // the block has no zero to step over.
    position_ += static_cast<std::int32_t>(std::min<std::size_t>(text.size() + 1, available()));
    return text;
}

std::string_view bytebuffer::read_string_ex()
{
    // The count includes the zero, which is cut off here. If the data is shorter than the count,
    // the text is empty and the position stays behind the count.
    return until_zero(as_text(read_bytes(read_ushort())));
}

const char* bytebuffer::read_string_old(std::uint16_t& count)
{
    count = read_ushort();
    if (count == 0)
        return nullptr;
    // The stored text has no zero of its own, so it is copied to where one follows it.
    scratch_ = as_text(read_bytes(count));
    return scratch_.c_str();
}

const char* bytebuffer::read_string_old()
{
    std::uint16_t count = 0;
    return read_string_old(count);
}

std::unique_ptr<bytebuffer> bytebuffer::read_buffer(std::int64_t size)
{
    const byte_span bytes = read_bytes(size);
    return bytes.empty() ? nullptr : create(bytes);
}

std::unique_ptr<bytebuffer> bytebuffer::read_array(std::int32_t element_size)
{
    // Multiplied in 64 bits, so a large count can't wrap round to a small size that would pass.
    return read_buffer(std::int64_t{read_uint()} * element_size);
}

bool bytebuffer::set_position(std::int32_t offset)
{
    // A step backwards is negative and passes `check` at once. Going past the data leaves its size
    // alone until something is written there.
    if (offset < 0 || !check(offset - position_))
        return false;
    position_ = offset;
    return true;
}

std::int32_t bytebuffer::skip(std::int64_t size, origin from)
{
    if (from < origin::start || from > origin::end)
        return position_;
    const std::int64_t base = from == origin::start ? 0 : from == origin::current ? position_ : data_size_;
    // With 10 bytes of data and the position at 4, skipping 5 from there reaches 9, but 6 would
    // reach the end, so the position stays at 4. From the end, only negative sizes move it.
    if (size >= -base && size < data_size_ - base)
        position_ = static_cast<std::int32_t>(base + size);
    return position_;
}

void bytebuffer::set_data_size(std::int32_t size)
{
    size = std::clamp(size, 0, get_capacity());
    // The cut bytes are cleared because `read_string` can still reach them and a later, larger
    // size would bring them back. The position isn't moved.
    if (size < data_size_)
        std::fill(block_.begin() + size, block_.begin() + data_size_, 0);
    data_size_ = size;
}

bool bytebuffer::debug_print() const
{
    const auto address = [this](std::int32_t offset) -> const void* { return block_.data() + offset; };
    std::printf("bytebuffer : size %d, capacity %d, ppos_:%p, pend :%p pdata:%p\n", data_size_, get_capacity(),
                address(position_), address(get_capacity()), address(0));
    return true;
}

bool bytebuffer::load_from_file(const char* name)
{
    if (!name)
        return report_null_name("load_from_file");
    const auto file = file_util::file_content::load(name);
    // A file found in the pack is refused, though the load itself succeeds.
    return file.layer() != file_util::file_layer::pack && !file.bytes().empty() &&
           write_bytes(file.bytes().data(), file.bytes().size());
}

bool bytebuffer::save_to_file(const char* name) const
{
    if (!name)
        return report_null_name("save_to_file");
    return file_util::replace_file(name, false, data()) && data_size_ != 0;
}

} // namespace clib
