// Where the project's own files lie.
#pragma once

#include <string>
#include <string_view>

namespace test
{

/// The full path of a file of the source tree, and of the build that the running test belongs to.
std::string source_path(std::string_view name);
std::string build_path(std::string_view name);

} // namespace test
