// The Lua text of a test, and how it is run under prelude.lua.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace test
{

/// Any bytes as a Lua string literal.
std::string lua_quoted(std::string_view text);

/// Lua text that remembers where it was written, so that its failures name the line of the test's own file.
class lua_script
{
public:
    lua_script(std::string text, std::source_location where = std::source_location::current());
    lua_script(const char* text, std::source_location where = std::source_location::current());

    /// A chunk that loads the prelude and starts the text as its coroutine.
    std::string as_test() const;

private:
    std::string text_;
    std::source_location where_;
};

} // namespace test
