// The payloads of tagged strings and byte arrays. Each is used by one thread at a time.
#pragma once

#include "clib/io/bytes.h"
#include "clib/memory/refobject.h"

namespace clib
{

class sio_string : public refobject
{
public:
    sio_string() = default;
    explicit sio_string(std::size_t size) : text_(size, '\0') {}
    explicit sio_string(std::string_view text) : text_(text) {}
    explicit sio_string(const char* text) : text_(text_or_empty(text)) {}

    template <class... Arguments>
    static ref<sio_string> create(const Arguments&... arguments)
    {
        return make_ref<sio_string>(arguments...);
    }

    /// Never null, and always terminated.
    const char* get_data() const { return text_.c_str(); }
    char* get_data() { return text_.data(); }
    std::size_t get_size() const { return text_.size(); }

    void clear() { text_.clear(); }

    /// Copies `size` bytes of `text`, or all of it for a size of 0. False for null.
    bool reset(const char* text, std::size_t size = 0);

private:
    string text_;
};

class sio_bytearray : public refobject
{
public:
    sio_bytearray() = default;
    explicit sio_bytearray(std::size_t size, std::uint8_t fill = 0) : bytes_(size, fill) {}
    explicit sio_bytearray(byte_span bytes) : bytes_(bytes.begin(), bytes.end()) {}

    template <class... Arguments>
    static ref<sio_bytearray> create(const Arguments&... arguments)
    {
        return make_ref<sio_bytearray>(arguments...);
    }

    /// Null while the array is empty.
    std::uint8_t* get_data() { return bytes_.empty() ? nullptr : bytes_.data(); }
    std::size_t get_size() const { return bytes_.size(); }

    /// 0 beyond the end.
    std::uint8_t operator[](std::size_t position) const { return position < bytes_.size() ? bytes_[position] : 0; }

    void clear() { bytes_.clear(); }

    /// `bytes` may lie in the array itself.
    bool reset(byte_span bytes);

private:
    byte_vector bytes_;
};

} // namespace clib
