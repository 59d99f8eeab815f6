#include "clib/data/sio_data.h"

#include "clib/data/sio_buffers.h"
#include "clib/data/sio_containers.h"
#include "clib/math/hash.h"

#include <array>
#include <optional>
#include <utility>

namespace clib
{
namespace
{

constexpr std::uint8_t type_bits = 0xF0;
constexpr std::uint8_t mask_bits = 0x0F;

/// Counts the containers that this thread is in the middle of encoding or decoding.
class nesting_scope
{
public:
    nesting_scope() { ++depth_; }
    ~nesting_scope() { --depth_; }

    bool too_deep() const { return depth_ > max_sio_nesting; }

private:
    static inline thread_local int depth_ = 0;
};

constexpr bool has_payload(sio_type type)
{
    return type >= SIO_STRING && type <= SIO_LIST;
}

constexpr bool is_floating(sio_type type)
{
    return type == SIO_FLOAT || type == SIO_DOUBLE;
}

/// The bytes of a number in memory; for strings and byte arrays, of their count.
constexpr std::size_t width_of(sio_type type)
{
    switch (type)
    {
    case SIO_BOOL:
    case SIO_CHAR:
    case SIO_UCHAR:
        return 1;
    case SIO_SHORT:
    case SIO_USHORT:
        return 2;
    case SIO_DOUBLE:
    case SIO_INT64:
    case SIO_POINTER:
    case SIO_UINT64:
        return 8;
    default:
        return 4;
    }
}

/// Reads what follows the tag byte of a number, or a count. Spare bits of the mask are ignored.
std::optional<std::uint64_t> read_scalar(sistream& stream, std::uint8_t tag_byte)
{
    const auto type = static_cast<sio_type>(tag_byte & type_bits);
    const std::size_t width = width_of(type);
    if (type == SIO_BOOL)
        return tag_byte & 1;

    std::uint8_t mask = is_floating(type) ? 0xFF : tag_byte & mask_bits;
    if (width == 8 && type != SIO_DOUBLE && !stream.read_uchar(mask))
        return std::nullopt;
    mask &= (1u << width) - 1;

    std::array<std::uint8_t, 8> stored{};
    if (mask != 0 && !stream.read_bytes(stored.data(), std::popcount(mask)))
        return std::nullopt;
    std::uint64_t bits = 0;
    for (const std::uint8_t* byte = stored.data(); mask != 0; mask &= mask - 1)
        bits |= std::uint64_t{*byte++} << (8 * std::countr_zero(mask));
    return bits;
}

template <class Buffer>
ref<Buffer> read_buffer(sistream& stream, std::uint8_t tag_byte)
{
    const std::optional<std::uint64_t> count = read_scalar(stream, tag_byte);
    if (!count || *count > stream.avaible())
        return nullptr;
    ref<Buffer> buffer = Buffer::create(static_cast<std::size_t>(*count));
    return *count == 0 || stream.read_bytes(buffer->get_data(), *count) ? buffer : nullptr;
}

template <class Container>
bool write_container(sostream& stream, sio_type tag, const Container& container)
{
    const nesting_scope level;
    return !level.too_deep() && stream.write_uchar(tag) && container.serializ(&stream);
}

} // namespace

sio_data::sio_data(std::string_view text) : type_(SIO_STRING), payload_(sio_string::create(until_zero(text))) {}

sio_data::sio_data(const char* text) : type_(SIO_STRING), payload_(text ? sio_string::create(text) : nullptr) {}

sio_data::sio_data(const void* bytes, std::size_t size)
    : type_(SIO_BYTES),
      payload_(bytes ? sio_bytearray::create(byte_span{static_cast<const std::uint8_t*>(bytes), size}) : nullptr)
{
}

sio_data::sio_data(sio_string* text) : type_(SIO_STRING), payload_(text) {}

sio_data::sio_data(sdata_map* map) : type_(SIO_MAP), payload_(map) {}

sio_data::sio_data(sio_list* list) : type_(SIO_LIST), payload_(list) {}

void sio_data::clear()
{
    bits_ = 0;
    payload_.reset();
}

std::optional<std::int64_t> sio_data::get_integer() const
{
    switch (type_)
    {
    case SIO_CHAR:
        return as<std::int8_t>();
    case SIO_UCHAR:
        return as<std::uint8_t>();
    case SIO_SHORT:
        return as<std::int16_t>();
    case SIO_USHORT:
        return as<std::uint16_t>();
    case SIO_INT:
        return as<std::int32_t>();
    case SIO_UINT:
        return as<std::uint32_t>();
    case SIO_INT64:
        return as<std::int64_t>();
    case SIO_UINT64:
        if (const auto number = as<std::uint64_t>(); std::in_range<std::int64_t>(number))
            return static_cast<std::int64_t>(number);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

const char* sio_data::get_string() const
{
    return get_whole_string().data();
}

std::string_view sio_data::get_whole_string() const
{
    if (type_ != SIO_STRING || !payload_)
        return "";
    const auto& text = static_cast<const sio_string&>(*payload_);
    return {text.get_data(), text.get_size()};
}

byte_span sio_data::get_bytes() const
{
    if (type_ != SIO_BYTES || !payload_)
        return {};
    auto& bytes = static_cast<sio_bytearray&>(*payload_);
    return {bytes.get_data(), bytes.get_size()};
}

sdata_map* sio_data::get_map() const
{
    return type_ == SIO_MAP ? static_cast<sdata_map*>(payload_.get()) : nullptr;
}

sio_list* sio_data::get_list() const
{
    return type_ == SIO_LIST ? static_cast<sio_list*>(payload_.get()) : nullptr;
}

bool sio_data::serializ(sostream* stream) const
{
    if (!stream)
        return false;
    switch (type_)
    {
    case SIO_STRING:
        return serializ_string(*stream, get_whole_string());
    case SIO_BYTES:
        return serializ_data(*stream, get_bytes());
    case SIO_MAP:
        return serializ_map_ex(stream, get_map());
    case SIO_LIST:
        return serializ_list_ex(stream, get_list());
    default:
        return write_scalar(*stream, type_, type_, bits_);
    }
}

bool sio_data::write_scalar(sostream& stream, sio_type tag, sio_type layout, std::uint64_t bits)
{
    if (layout == SIO_BOOL)
        return stream.write_uchar(tag | (bits & 1));

    const std::size_t width = width_of(layout);
    const std::size_t mask_index = width == 8 && layout != SIO_DOUBLE ? 1 : 0;
    std::array<std::uint8_t, 10> encoded{tag};
    std::size_t size = mask_index + 1;
    for (std::size_t index = 0; index < width; ++index)
    {
        const auto byte = static_cast<std::uint8_t>(bits >> (8 * index));
        if (is_floating(layout))
            encoded[size++] = byte;
        else if (byte != 0)
        {
            encoded[mask_index] |= 1 << index;
            encoded[size++] = byte;
        }
    }
    return stream.write_bytes(encoded.data(), size);
}

bool sio_data::serializ_string(sostream& stream, std::string_view text, sio_type tag)
{
    return serializ_data(stream, as_bytes(text), tag);
}

bool sio_data::serializ_data(sostream& stream, byte_span bytes, sio_type tag)
{
    return std::in_range<std::uint32_t>(bytes.size()) && write_scalar(stream, tag, SIO_UINT, bytes.size()) &&
           stream.write_span(bytes);
}

bool sio_data::serializ_map(sostream& stream, const sdata_map& map)
{
    return write_container(stream, SIO_MAP, map);
}

bool sio_data::serializ_list(sostream& stream, const sio_list& list)
{
    return write_container(stream, SIO_LIST, list);
}

bool sio_data::serializ_ex(sostream* stream, sio_type tag, std::string_view text)
{
    return stream && serializ_string(*stream, text, tag);
}

bool sio_data::serializ_string_ex(sostream* stream, const char* text)
{
    return stream && text && serializ_string(*stream, text);
}

bool sio_data::serializ_data_ex(sostream* stream, const void* bytes, std::size_t size)
{
    return stream && bytes && serializ_data(*stream, {static_cast<const std::uint8_t*>(bytes), size});
}

bool sio_data::serializ_map_ex(sostream* stream, const sdata_map* map)
{
    return stream && map && serializ_map(*stream, *map);
}

bool sio_data::serializ_list_ex(sostream* stream, const sio_list* list)
{
    return stream && list && serializ_list(*stream, *list);
}

bool sio_data::unserializ(sistream* stream)
{
    clear();
    std::uint8_t tag_byte = 0;
    if (!stream || !stream->read_uchar(tag_byte))
        return false;
    type_ = static_cast<sio_type>(tag_byte & type_bits);
    if (has_payload(type_))
    {
        payload_ = unserializ_payload(*stream, tag_byte);
        return payload_ != nullptr;
    }
    const std::optional<std::uint64_t> bits = read_scalar(*stream, tag_byte);
    bits_ = bits.value_or(0);
    return bits.has_value();
}

ref<refobject> sio_data::unserializ_payload(sistream& stream, std::uint8_t tag_byte)
{
    if (type_ == SIO_STRING)
        return unserializ_string(stream, tag_byte);
    if (type_ == SIO_BYTES)
        return unserializ_data(stream, tag_byte);

    const nesting_scope level;
    if (level.too_deep())
        return nullptr;
    if (type_ == SIO_MAP)
        return unserializ_map(stream);
    return unserializ_list(stream);
}

ref<sio_string> sio_data::unserializ_string(sistream& stream, std::uint8_t tag_byte)
{
    return read_buffer<sio_string>(stream, tag_byte);
}

ref<sio_bytearray> sio_data::unserializ_data(sistream& stream, std::uint8_t tag_byte)
{
    return read_buffer<sio_bytearray>(stream, tag_byte);
}

ref<sdata_map> sio_data::unserializ_map(sistream& stream)
{
    return decode_container<sdata_map>(stream);
}

ref<sio_list> sio_data::unserializ_list(sistream& stream)
{
    return decode_container<sio_list>(stream);
}

std::uint64_t sio_data::identity() const
{
    return payload_ ? reinterpret_cast<std::uintptr_t>(payload_.get()) : bits_;
}

double sio_data::floating() const
{
    return type_ == SIO_FLOAT ? as<float>() : as<double>();
}

bool sio_data::operator==(const sio_data& other) const
{
    if (type_ != other.type_)
        return false;
    if (type_ == SIO_STRING)
        return std::strcmp(get_string(), other.get_string()) == 0;
    return is_floating(type_) ? floating() == other.floating() : identity() == other.identity();
}

bool sio_data::operator<(const sio_data& other) const
{
    if (type_ != other.type_)
        return type_ < other.type_;
    if (type_ == SIO_STRING)
        return std::strcmp(get_string(), other.get_string()) < 0;
    if (is_floating(type_))
        return floating() < other.floating();
    return static_cast<std::int64_t>(identity()) < static_cast<std::int64_t>(other.identity());
}

std::size_t hash_value(const sio_data& value)
{
    if (value.type_ == SIO_STRING)
        return math::hash_value(value.get_whole_string());
    return is_floating(value.type_) ? boost::hash_value(value.floating()) : boost::hash_value(value.identity());
}

} // namespace clib
