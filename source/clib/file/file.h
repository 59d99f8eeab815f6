// The file object that scripts hold: typed, little-endian reads and writes by logical name. One thread at a time.
#pragma once

#include "clib/file/file_content.h"
#include "clib/io/sbuff.h"
#include "clib/io/stdio_file.h"
#include "clib/io/typed_writes.h"

namespace clib
{

/// The layers that a file may be read from, as bits.
enum open_file_target : std::int32_t
{
    open_file_target_read = 1,
    open_file_target_db = 2,
    open_file_target_write = 4,
    open_file_target_all = 7,
};

/// Its typed writes, of 64-bit long kinds, tell whether the whole value went to a file on disk.
class file : public refobject, public typed_writes<file, std::int64_t, std::uint64_t>
{
public:
    ~file() override { close(); }

    /// A null or empty `mode` keeps the last one, at first "rb". A mode with "w" goes to the write root, whatever the
    /// targets; any other opens the first of the allowed layers that has the name.
    bool open(const char* name, const char* mode) { return open_ex1(name, mode, open_file_target_all); }
    bool open_ex1(const char* name, const char* mode, open_file_target targets);

    /// Always true.
    bool close();
    bool flush();

    /// True only for a file on disk, although an entry of the pack can be read as well.
    bool is_open() const { return stream_ != nullptr; }

    /// A read that finds too few bytes gives 0.
    bool read_bool() { return read_uchar() != 0; }
    char read_char() { return read<char>(); }
    std::uint8_t read_uchar() { return read<std::uint8_t>(); }
    std::int16_t read_short() { return read<std::int16_t>(); }
    std::uint16_t read_ushort() { return read<std::uint16_t>(); }
    std::int32_t read_int() { return read<std::int32_t>(); }
    std::uint32_t read_uint() { return read<std::uint32_t>(); }
    float read_float() { return read<float>(); }
    double read_double() { return read<double>(); }
    std::int64_t read_long() { return read<std::int64_t>(); }
    std::uint64_t read_ulong() { return read<std::uint64_t>(); }

    /// Up to the next zero byte, which is consumed, or to the end.
    string read_string();

    /// At most `count` bytes; all that is left for a count below 1. Null when nothing is open.
    ref<sbuff> read_buff(std::int32_t count);

    /// The text and its terminator.
    bool write_string(const char* text);

    /// The buffer's unread bytes, which stay unread.
    bool write_buff(const sbuff* buffer);

private:
    friend typed_writes<file, std::int64_t, std::uint64_t>;

    template <class T>
    T read()
    {
        T value{};
        return read_bytes(&value, sizeof value) == sizeof value ? value : T{};
    }

    bool open_on_disk(string path);
    void forget_size() const;
    std::size_t read_bytes(void* target, std::size_t size);
    bool write_bytes(const void* source, std::size_t size);

    /// Standard I/O wants a seek between a read and a write of one stream.
    void turn_to(bool writing);

    string mode_ = "rb";
    stdio_file stream_;
    string path_;
    bool writing_ = false;
    file_util::file_content pack_entry_;
    byte_span unread_entry_;
};

} // namespace clib
