// The two files by which an HTTP server tells its history; docs/formats.md has their layouts. Any thread may use these.
#pragma once

#include "clib/io/bytes.h"

#include <optional>

namespace supdate
{

inline constexpr std::string_view count_file_name = "__cf.txt";
inline constexpr std::string_view op_list_suffix = ".op";

struct listed_operation
{
    clib::string path;
    bool deletes = false;
};

using op_list = clib::vector<listed_operation>;

/// The names of the lists that hold the operations after `last_op`, in order; nothing for a damaged count file.
std::optional<clib::list<clib::string>> read_count_file(clib::byte_span file, std::uint32_t last_op);

/// Nothing for a list that is cut off or has no record. Records that name no resource are left out.
std::optional<op_list> read_op_list(clib::byte_span file);

/// HTTP servers keep every path in lower case.
clib::string lower_case(std::string_view path);

} // namespace supdate
