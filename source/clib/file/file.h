// The file object that scripts hold: typed, little-endian reads and writes by logical name. One thread at a time.
#pragma once

#include "clib/file/file_content.h"
#include "clib/io/sbuff.h"
#include "clib/io/stdio_file.h"
#include "clib/io/typed_reads.h"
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

/// Its long kinds have 64 bits. A typed read that finds too few bytes gives 0; a typed write tells whether the whole
/// value went to a file on disk.
class file : public refobject,
             public typed_reads<file, std::int64_t, std::uint64_t>,
             public typed_writes<file, std::int64_t, std::uint64_t>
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

    /// Up to the next zero byte, which is consumed, or to the end.
    string read_string();

    /// At most `count` bytes; all that is left for a count below 1. Null when nothing is open.
    ref<sbuff> read_buff(std::int32_t count);

    /// The text and its terminator.
    bool write_string(const char* text);

    /// The buffer's unread bytes, which stay unread.
    bool write_buff(const sbuff* buffer);

private:
    friend typed_reads<file, std::int64_t, std::uint64_t>;
    friend typed_writes<file, std::int64_t, std::uint64_t>;

    template <class T>
    T read_value()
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
