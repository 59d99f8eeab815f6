/*
 * Converts text with a single iconv call into a zero-filled buffer, then cuts the result at its
 * first zero byte. The two GBK helpers rely on their string staying empty when `convert` fails.
 */
#include "sui/font/convert.h"

#include "clib/io/bytes.h"

#include <iconv.h>

#include <bit>

namespace sui
{

int convert(std::string_view text, clib::string& out, const char* from_code, const char* to_code)
{
    // Without both set names nothing is done: the result is 0 and `out` keeps its content.
    if (!from_code || !to_code)
        return 0;
    if (text.empty())
    {
        out.clear();
        return 0;
    }

    // Output that needs more than four bytes for each input byte counts as a failure, as the call
    // isn't repeated with a larger buffer.
    constexpr std::size_t most_growth = 4;
    clib::string converted(text.size() * most_growth, '\0');
    iconv_t converter = iconv_open(to_code, from_code);
    if (std::bit_cast<std::intptr_t>(converter) == -1)
        return -1;

    char* input = const_cast<char*>(text.data()); // iconv only reads it
    char* output = converted.data();
    std::size_t input_left = text.size();
    std::size_t output_left = converted.size();
    const bool failed = iconv(converter, &input, &input_left, &output, &output_left) == SIZE_MAX;
    iconv_close(converter);
    if (failed)
        return -1;
    // Two GBK bytes get a buffer of eight; if three are written, the five zeros left over are
    // dropped here. A zero inside the text ends it as well. `out` is written only now, so `text`
    // may be a view of it.
    out = clib::until_zero(converted);
    return 0;
}

clib::string gbk_to_utf8(std::string_view text)
{
    clib::string converted;
    convert(text, converted, "GBK", "UTF-8");
    return converted;
}

clib::string utf8_to_gbk(std::string_view text)
{
    clib::string converted;
    convert(text, converted, "UTF-8", "GBK");
    return converted;
}

} // namespace sui
