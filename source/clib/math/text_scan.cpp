#include "clib/math/text_scan.h"

#include "clib/memory/containers.h"

#include <cstring>

namespace clib
{
namespace
{

constexpr const char* decimal_digits = "0123456789";

} // namespace

std::int32_t char_to_num(char character)
{
    return character >= '0' && character <= '9' ? character - '0' : 0;
}

std::int32_t string_to_num(const char* text)
{
    return text ? string_to_num(text, text + std::strlen(text)) : 0;
}

std::int32_t string_to_num(const char* first, const char* last)
{
    std::uint32_t value = 0;
    for (; first && first < last; ++first)
        value = value * 10 + char_to_num(*first);
    return static_cast<std::int32_t>(value);
}

bool string_start(const char* text, const char* prefix)
{
    return text && prefix && std::string_view{text}.starts_with(prefix);
}

bool string_start(const char* first, const char* last, const char* prefix)
{
    return first && last && prefix && first <= last && std::string_view{first, last}.starts_with(prefix);
}

bool string_from_end(const char* text, const char* suffix)
{
    return suffix && *suffix && text_or_empty(text).ends_with(suffix);
}

const char* skip_to_num(const char* text)
{
    return text + std::strcspn(text, decimal_digits);
}

const char* skip_to_num_end(const char* text)
{
    return text + std::strspn(text, decimal_digits);
}

const char* skip_char(const char* text, char character)
{
    while (*text && *text == character)
        ++text;
    return text;
}

const char* find_char(const char* text, char character)
{
    while (*text && *text != character)
        ++text;
    return text;
}

char* string_trim(char* text, char character)
{
    text += skip_char(text, character) - text;
    for (char* end = text + std::strlen(text); end > text && end[-1] == character; --end)
        end[-1] = '\0';
    return text;
}

} // namespace clib
