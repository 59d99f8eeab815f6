// What the game's files have in common: the header, scrambling, digests, the write root's names and the resource pack.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test
{

/// The header's file types. Textures have 10 to 17.
namespace file_kind
{
constexpr int animation = 1;
constexpr int ui_library = 2;
constexpr int script = 3;
constexpr int map = 4;
constexpr int image = 6;
constexpr int pack = 7;
} // namespace file_kind

/// The 44 header bytes alone. A 16-byte `key` marks the body as scrambled.
std::string common_header(int kind, std::size_t body_size, std::string_view key = "");

/// A whole file: the header and the body.
std::string headed(int kind, std::string_view body);
std::string headed_scrambled(int kind, std::string_view body, std::string_view key = "0123456789abcdef");

/// The 16 bytes of a digest, and its 32 hexadecimal digits.
std::string md5(std::string_view data);
std::string md5_text(std::string_view data);

std::uint32_t crc32(std::string_view data);

/// Where a logical name lies under the write root.
std::string hashed_name(std::string_view name);

/// Logical names and their contents.
using named_files = std::vector<std::pair<std::string, std::string>>;

std::string resource_pack(const named_files& entries);

} // namespace test
