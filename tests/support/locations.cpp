/*
 * Puts a directory fixed at compile time before the name, without checking that the file exists.
 */
#include "support/locations.h"

namespace test
{

std::string source_path(std::string_view name)
{
    return std::string{FENRA_SOURCE_DIR "/"}.append(name);
}

std::string build_path(std::string_view name)
{
    return std::string{FENRA_BUILD_DIR "/"}.append(name);
}

} // namespace test
