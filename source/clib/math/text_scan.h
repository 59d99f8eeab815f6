// Character-level helpers over zero-terminated texts. None allocates; any thread may use them.
#pragma once

#include <cstdint>

namespace clib
{

/// A decimal digit's value; 0 for every other character.
std::int32_t char_to_num(char character);

/// Takes every character as a digit, so "1a2" is 102. There is no sign, and the value wraps. 0 for null.
std::int32_t string_to_num(const char* text);
std::int32_t string_to_num(const char* first, const char* last);

/// False when an argument is null.
bool string_start(const char* text, const char* prefix);
bool string_start(const char* first, const char* last, const char* prefix);

/// False when an argument is null or empty.
bool string_from_end(const char* text, const char* suffix);

/// Each stops at the terminator at the latest.
const char* skip_to_num(const char* text);
const char* skip_to_num_end(const char* text);
const char* skip_char(const char* text, char character);
const char* find_char(const char* text, char character);

/// Overwrites the trailing run of `character` with zeros, and gives the place after its leading run.
char* string_trim(char* text, char character);

} // namespace clib
