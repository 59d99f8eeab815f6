// A tagged value, the unit of message bodies, UI libraries and scripts' buffers; docs/formats.md has the encoding.
// Copies share their payload. A value and its payload are used by one thread at a time.
#pragma once

#include "clib/io/stream.h"
#include "clib/memory/refobject.h"

#include <cstring>
#include <optional>

namespace clib
{

class sdata_map;
class sio_bytearray;
class sio_list;
class sio_string;

/// The high nibble of a value's first byte.
enum sio_type : std::uint8_t
{
    SIO_BOOL = 0x00,
    SIO_CHAR = 0x10,
    SIO_UCHAR = 0x20,
    SIO_SHORT = 0x30,
    SIO_USHORT = 0x40,
    SIO_INT = 0x50,
    SIO_UINT = 0x60,
    SIO_FLOAT = 0x70,
    SIO_DOUBLE = 0x80,
    SIO_INT64 = 0x90,
    SIO_STRING = 0xA0,
    SIO_BYTES = 0xB0,
    SIO_MAP = 0xC0,
    SIO_LIST = 0xD0,
    SIO_POINTER = 0xE0,
    SIO_UINT64 = 0xF0,
};

/// How deep maps and lists may lie in each other. `serializ` and `unserializ` hold to it; code that walks lazy readers
/// or fills writers by recursion counts its own levels against it.
constexpr int max_sio_nesting = 200;

template <class T>
concept sio_scalar = std::is_arithmetic_v<T> || std::is_same_v<T, void*>;

class sio_data
{
public:
    /// False.
    sio_data() = default;
    virtual ~sio_data() = default;
    sio_data(const sio_data&) = default;
    sio_data(sio_data&&) = default;
    sio_data& operator=(const sio_data&) = default;
    sio_data& operator=(sio_data&&) = default;

    /// The tag follows the type; both 64-bit integers give SIO_INT64.
    template <sio_scalar T>
    sio_data(T value) : type_(type_of<T>()), bits_(bits_of(value))
    {
    }

    /// Texts are copied up to their first zero byte. A null pointer gives a value without a payload, here and below.
    sio_data(std::string_view text);
    sio_data(const char* text);
    sio_data(const string& text) : sio_data(std::string_view{text}) {}
    sio_data(const std::string& text) : sio_data(std::string_view{text}) {}
    sio_data(const void* bytes, std::size_t size);

    /// These share the object.
    sio_data(sio_string* text);
    sio_data(sdata_map* map);
    sio_data(sio_list* list);

    sio_data& operator<<(const sio_data& other) { return *this = other; }

    /// Drops the payload and zeroes the value; the tag stays.
    void clear();

    sio_type get_type() const { return type_; }

    /// The value's low bytes as a `T`, whatever the tag: nothing is converted. Payload kinds give 0.
    template <sio_scalar T>
    T as() const
    {
        if constexpr (std::is_same_v<T, bool>)
            return as<std::uint8_t>() != 0;
        T value{};
        std::memcpy(&value, &bits_, sizeof value);
        return value;
    }

    /// The number of an integer kind, read at its own width and sign; none for every other kind (bool and the
    /// floating-point kinds included), and for a 64-bit unsigned number beyond the signed range.
    std::optional<std::int64_t> get_integer() const;

    /// A string's text up to its first zero byte; empty for every other kind.
    const char* get_string() const;

    /// A string's whole content, zero bytes included; empty for every other kind.
    std::string_view get_whole_string() const;

    /// Empty or null for other kinds.
    byte_span get_bytes() const;
    sdata_map* get_map() const;
    sio_list* get_list() const;

    bool serializ(sostream* stream) const;

    /// After a failure the value has no payload, and is only good for dropping.
    bool unserializ(sistream* stream);

    /// Write a native value under `tag` without making a value of it. The `_ex` forms refuse null arguments.
    template <sio_scalar T>
    static bool serializ(sostream& stream, sio_type tag, T value)
    {
        return write_scalar(stream, tag, type_of<T>(), bits_of(value));
    }
    static bool serializ_string(sostream& stream, std::string_view text, sio_type tag = SIO_STRING);
    static bool serializ_data(sostream& stream, byte_span bytes, sio_type tag = SIO_BYTES);
    static bool serializ_map(sostream& stream, const sdata_map& map);
    static bool serializ_list(sostream& stream, const sio_list& list);

    template <sio_scalar T>
    static bool serializ_ex(sostream* stream, sio_type tag, T value)
    {
        return stream && serializ(*stream, tag, value);
    }
    static bool serializ_ex(sostream* stream, sio_type tag, std::string_view text);
    static bool serializ_string_ex(sostream* stream, const char* text);
    static bool serializ_data_ex(sostream* stream, const void* bytes, std::size_t size);
    static bool serializ_map_ex(sostream* stream, const sdata_map* map);
    static bool serializ_list_ex(sostream* stream, const sio_list* list);

    /// Values of different tags differ. Strings compare by text; byte arrays, maps and lists by identity.
    bool operator==(const sio_data& other) const;
    bool operator<(const sio_data& other) const;
    friend std::size_t hash_value(const sio_data& value);

protected:
    /// Decode what follows a container's tag byte; null on failure.
    virtual ref<sdata_map> unserializ_map(sistream& stream);
    virtual ref<sio_list> unserializ_list(sistream& stream);

    template <class Container>
    static ref<Container> decode_container(sistream& stream)
    {
        ref<Container> container = Container::create();
        return container->unserial(&stream) ? container : nullptr;
    }

private:
    template <class T>
    static constexpr sio_type type_of()
    {
        constexpr bool is_signed = std::is_signed_v<T> || std::is_same_v<T, char>;
        if (std::is_pointer_v<T>)
            return SIO_POINTER;
        if (std::is_same_v<T, bool>)
            return SIO_BOOL;
        if (std::is_floating_point_v<T>)
            return sizeof(T) == 4 ? SIO_FLOAT : SIO_DOUBLE;
        if (sizeof(T) == 1)
            return is_signed ? SIO_CHAR : SIO_UCHAR;
        if (sizeof(T) == 2)
            return is_signed ? SIO_SHORT : SIO_USHORT;
        if (sizeof(T) == 4)
            return is_signed ? SIO_INT : SIO_UINT;
        return SIO_INT64;
    }

    template <class T>
    static std::uint64_t bits_of(T value)
    {
        static_assert(sizeof value <= sizeof bits_);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof value);
        return bits;
    }

    static bool write_scalar(sostream& stream, sio_type tag, sio_type layout, std::uint64_t bits);
    static ref<sio_string> unserializ_string(sistream& stream, std::uint8_t tag_byte);
    static ref<sio_bytearray> unserializ_data(sistream& stream, std::uint8_t tag_byte);
    ref<refobject> unserializ_payload(sistream& stream, std::uint8_t tag_byte);

    /// What identifies a value that is neither a string nor a floating-point number.
    std::uint64_t identity() const;
    double floating() const;

    sio_type type_ = SIO_BOOL;
    std::uint64_t bits_ = 0;
    ref<refobject> payload_;
};

} // namespace clib
