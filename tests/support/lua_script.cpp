/*
 * Turns a test's text and its place in the source into a Lua chunk that hands both to start_test
 * as literals. Each byte is escaped, so quotes and newlines in the text cannot end a literal
 * early.
 */
#include "support/lua_script.h"

#include "support/locations.h"

#include <utility>

namespace test
{

std::string lua_quoted(std::string_view text)
{
    std::string literal = "\"";
    for (const char character : text)
    {
        // Always three digits, or a digit that follows would be read as part of the escape.
        const std::string digits = std::to_string(static_cast<unsigned char>(character));
        // The text A7 becomes \065\055.
        literal.append("\\").append(3 - digits.size(), '0').append(digits);
    }
    return literal + '"';
}

lua_script::lua_script(std::string text, std::source_location where) : text_{std::move(text)}, where_{where} {}

lua_script::lua_script(const char* text, std::source_location where) : text_{text}, where_{where} {}

std::string lua_script::as_test() const
{
    const std::string_view path = where_.file_name();
    // A leading = makes Lua show the name as it stands in messages.
    const std::string chunk_name = "=" + std::string{path.substr(path.rfind('/') + 1)};
    const std::string padded_text = std::string(where_.line() - 1, '\n') + text_;
    return "if not start_test then dofile(" + lua_quoted(source_path("tests/support/prelude.lua")) + ") end\n" +
           "start_test(" + lua_quoted(padded_text) + ", " + lua_quoted(chunk_name) + ")\n";
}

} // namespace test
