#include "clib/math/hash.h"

#include <boost/container_hash/hash.hpp>
#include <md5.h>
#include <zlib.h>

#include <bit>
#include <optional>
#include <tuple>

namespace clib::math
{
namespace
{

std::optional<md5_bytes> digest_of(byte_span data)
{
    if (data.empty())
        return std::nullopt;
    MD5_CTX state;
    MD5Init(&state);
    MD5Update(&state, data.data(), data.size());
    md5_bytes digest;
    MD5Final(digest.data(), &state);
    return digest;
}

std::optional<md5_bytes> parse_digest(std::string_view text)
{
    md5_bytes digest;
    if (text.size() != 2 * digest.size())
        return std::nullopt;
    for (std::size_t index = 0; index < digest.size(); ++index)
        digest[index] = char_value(text[2 * index]) << 4 | char_value(text[2 * index + 1]);
    return digest;
}

template <class Word, class... Others>
bool split(const std::optional<md5_bytes>& digest, Word& first, Others&... others)
{
    if (!digest)
        return false;
    std::tie(first, others...) = std::tuple_cat(std::bit_cast<std::array<Word, 1 + sizeof...(others)>>(*digest));
    return true;
}

} // namespace

bool md5(byte_span data, string& text)
{
    const std::optional<md5_bytes> digest = digest_of(data);
    if (digest)
        text = to_hex(*digest);
    return digest.has_value();
}

bool md5(byte_span data, std::uint64_t& low, std::uint64_t& high)
{
    return split(digest_of(data), low, high);
}

bool md5(byte_span data, std::uint32_t& first, std::uint32_t& second, std::uint32_t& third, std::uint32_t& fourth)
{
    return split(digest_of(data), first, second, third, fourth);
}

const md5_bytes* md5_byte(byte_span data)
{
    thread_local std::optional<md5_bytes> last;
    last = digest_of(data);
    return last ? &*last : nullptr;
}

md5long name_digest(std::string_view name)
{
    md5long digest;
    md5(as_bytes(until_zero(name)), digest.low, digest.high);
    return digest;
}

bool str_to_md5(std::string_view text, std::uint64_t& low, std::uint64_t& high)
{
    return split(parse_digest(text), low, high);
}

bool str_to_md5(std::string_view text, std::uint32_t& first, std::uint32_t& second, std::uint32_t& third,
                std::uint32_t& fourth)
{
    return split(parse_digest(text), first, second, third, fourth);
}

string to_hex(byte_span bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes)
    {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

std::uint8_t char_value(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : 0;
}

std::uint32_t crc(byte_span data)
{
    return crc32_z(0, data.data(), data.size());
}

std::size_t hash_value(const md5long& digest)
{
    return boost::hash_value(std::pair{digest.low, digest.high});
}

std::size_t hash_value(std::string_view text)
{
    return boost::hash_value(until_zero(text));
}

} // namespace clib::math
