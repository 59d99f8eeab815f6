// What an update server hands out: containers, and over HTTP the count file and the operation lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test
{

enum class packing : std::uint8_t
{
    stored,
    lzma,
    zlib
};

std::string update_container(std::string_view path, std::string_view content, packing how = packing::stored);

struct operation
{
    static constexpr int download = 1;
    static constexpr int deletion = 3;

    std::uint32_t id = 0;
    std::string path;
    int type = download;
};

/// The body of the message that lists operations on the update connection.
std::string op_message(const std::vector<operation>& operations);

std::string count_file(int operation_count, int step);
std::string op_list_file(const std::vector<operation>& operations);

} // namespace test
