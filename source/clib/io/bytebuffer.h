// A growable block with one position, for building and parsing flat little-endian records without streams.
// It is used by one thread at a time.
#pragma once

#include "clib/io/bytes.h"
#include "clib/io/typed_reads.h"
#include "clib/io/typed_writes.h"
#include "clib/memory/object.h"

#include <cstring>
#include <memory>
#include <utility>

namespace clib
{

/// What a skip counts from. Any other value leaves the position alone.
enum class BYTEBUFFER_SKEP_TYPE_ : std::int32_t
{
    start = 0,
    current = 1,
    end = 2,
};

/// The data lies at the front of the block, and the rest of the block is zero. Numbers and zero-terminated texts may
/// be read from the whole block; counted bytes only from the data.
/// Its long kinds have 32 bits. A typed read that would pass the end of the block does not move, and gives 0, but
/// `read_char` gives '0'; a typed write fails only when there is no room to be had.
class bytebuffer : public object,
                   public typed_reads<bytebuffer, std::int32_t, std::uint32_t>,
                   public typed_writes<bytebuffer, std::int32_t, std::uint32_t>
{
public:
    using origin = BYTEBUFFER_SKEP_TYPE_;

    /// Empty, with this capacity.
    explicit bytebuffer(std::int32_t capacity) { check(capacity); }

    /// With a copy of `data`, or with the file of a logical name; the position is at the start.
    explicit bytebuffer(byte_span data);
    explicit bytebuffer(const char* name);

    template <class Source>
    static std::unique_ptr<bytebuffer> create(const Source& source)
    {
        return std::make_unique<bytebuffer>(source);
    }
    static void remove(std::unique_ptr<bytebuffer>& buffer) { buffer.reset(); }

    /// Makes room for `size` bytes at the position, at least doubling the block when it has to grow.
    bool check(std::int64_t size);

    /// Fails only for null and when there is no room to be had.
    bool write_bytes(const void* source, std::size_t size);
    bool write_buffer(const bytebuffer* other);

    /// The text and a zero.
    bool write_string(const char* text);

    /// A 16-bit count, the text and a zero, which is counted; for the empty text, the count 0 alone.
    bool write_string_ex(const char* text);

    /// A 16-bit count and the text.
    bool write_string_old(const char* text);

    /// Views are of the block, valid until the next write; their data is null when there was nothing to read.
    byte_span read_bytes(std::int64_t size);
    std::string_view read_string();
    std::string_view read_string_ex();

    /// Terminated, and valid until the next call. Null for a count of 0; empty when the bytes are not there.
    const char* read_string_old(std::uint16_t& count);
    const char* read_string_old();

    /// Null when there are no such bytes. An array is a 32-bit count, then that many elements.
    std::unique_ptr<bytebuffer> read_buffer(std::int64_t size);
    std::unique_ptr<bytebuffer> read_array(std::int32_t element_size);

    std::int32_t get_position() const { return position_; }

    /// Grows the block if the offset lies beyond it.
    bool set_position(std::int32_t offset);

    /// These move only to a byte of the data, and give the position after that.
    std::int32_t skip(std::int64_t size, origin from);
    std::int32_t skip_bytes(std::int32_t count, origin from) { return skip(count, from); }
    std::int32_t skip_char(std::int32_t count, origin from) { return skip(count, from); }
    std::int32_t skip_bool(std::int32_t count, origin from) { return skip(count, from); }
    std::int32_t skip_short(std::int32_t count, origin from) { return skip(std::int64_t{count} * 2, from); }
    std::int32_t skip_int(std::int32_t count, origin from) { return skip(std::int64_t{count} * 4, from); }
    std::int32_t skip_float(std::int32_t count, origin from) { return skip_int(count, from); }
    std::int32_t skip_double(std::int32_t count, origin from) { return skip(std::int64_t{count} * 8, from); }

    /// Counts to the end of the block, not of the data.
    std::int32_t available() const { return get_capacity() - position_; }
    bool is_read_end() const { return position_ >= data_size_; }

    std::uint8_t* get_data() { return block_.data(); }
    std::int32_t get_data_size() const { return data_size_; }
    void set_data_size(std::int32_t size);
    std::int32_t get_capacity() const { return static_cast<std::int32_t>(block_.size()); }

    bool debug_print() const;

    /// Reads a logical name of the write or read root in at the position. False for an empty file.
    bool load_from_file(const char* name);

    /// Stores the data under a logical name in the write root. Without data it leaves an empty file, and fails.
    bool save_to_file(const char* name) const;

private:
    friend typed_reads<bytebuffer, std::int32_t, std::uint32_t>;

    template <class T>
    T read_value()
    {
        T value{};
        if constexpr (std::is_same_v<T, char>)
            value = '0';
        if (std::cmp_greater_equal(available(), sizeof value))
            std::memcpy(&value, &block_[std::exchange(position_, position_ + sizeof value)], sizeof value);
        return value;
    }

    bool write_counted(const char* text, std::size_t count);
    byte_span data() const { return byte_span{block_}.first(data_size_); }

    byte_vector block_;
    std::int32_t data_size_ = 0;
    std::int32_t position_ = 0;
    string scratch_;
};

} // namespace clib
