// Conversion between character sets. For any thread.
#pragma once

#include "clib/memory/containers.h"

namespace sui
{

/// Gives 0, or -1 with `out` untouched when a set is unknown or the text can't be converted.
int convert(std::string_view text, clib::string& out, const char* from_code, const char* to_code);

/// Empty when the text can't be converted.
clib::string gbk_to_utf8(std::string_view text);
clib::string utf8_to_gbk(std::string_view text);

} // namespace sui
