// Data in each of the compressed forms that the game's files and servers use.
#pragma once

#include <string>
#include <string_view>

namespace test
{

std::string zlib(std::string_view data);
std::string gzip(std::string_view data);

/// With the 13-byte header and without an end mark.
std::string lzma(std::string_view data);

/// The two wrappings of texture payloads.
std::string minz(std::string_view data);
std::string ccz(std::string_view data);

} // namespace test
