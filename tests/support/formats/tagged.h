// Tagged values, each function giving one value's encoding: tagged::map({{tagged::uint32(1), tagged::text("name")}}).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test::tagged
{

using pairs = std::vector<std::pair<std::string, std::string>>;

std::string boolean(bool value);
std::string int8(std::int8_t value);
std::string uint8(std::uint8_t value);
std::string int16(std::int16_t value);
std::string uint16(std::uint16_t value);
std::string int32(std::int32_t value);
std::string uint32(std::uint32_t value);
std::string int64(std::int64_t value);
std::string uint64(std::uint64_t value);
std::string pointer(std::uint64_t value);
std::string float32(float value);
std::string float64(double value);
std::string text(std::string_view value);
std::string bytes(std::string_view value);

/// Elements, keys and values are encodings themselves.
std::string list(const std::vector<std::string>& elements);
std::string map(const pairs& entries);

/// A map whose keys are field numbers, written as unsigned 32-bit values.
std::string record(const std::vector<std::pair<std::uint32_t, std::string>>& fields);

} // namespace test::tagged
