// Weeds out damaged downloads, so that they are fetched again. Any thread may use it.
#pragma once

#include "clib/file/file_header.h"

namespace sui
{

class file_header_util
{
public:
    /// Whether the file at a full path has a common header of the expected type that accounts for its whole size.
    /// One that hasn't is deleted, if it lies inside the roots. `file_type::any` accepts every type and is replaced by
    /// the one found. `size`, if given, receives the size of a file that could be opened.
    static bool check_and_remove(std::string_view path, clib::file_util::file_type* expected, std::int64_t* size);

    static bool check_and_remove(std::string_view path, clib::file_util::file_type expected,
                                 std::int64_t* size = nullptr)
    {
        return check_and_remove(path, &expected, size);
    }
};

} // namespace sui
