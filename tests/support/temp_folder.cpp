/*
 * Gives a test its own folder under the system's temporary directory, with helpers that resolve
 * names against its root. The constructor makes the folder and the destructor removes the whole
 * tree.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test
{

temp_folder::temp_folder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "fenra-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error{errno, std::generic_category(), pattern};
    root_ = pattern;
}

temp_folder::~temp_folder()
{
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string temp_folder::path(std::string_view name) const
{
    return root_ / name;
}

std::string temp_folder::write(std::string_view name, std::string_view content) const
{
    const std::filesystem::path file = root_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file); // as the library does: cutting a file short would fault a worker that has it mapped
    // The temporary stream is closed at the end of this statement, so the content is written out
    // before the caller gets the path.
    std::ofstream{file, std::ios::binary} << content;
    return file;
}

std::string temp_folder::read(std::string_view name) const
{
    std::ostringstream content;
    content << std::ifstream{root_ / name, std::ios::binary}.rdbuf();
    return content.str();
}

bool temp_folder::has(std::string_view name) const
{
    return std::filesystem::exists(root_ / name);
}

} // namespace test
