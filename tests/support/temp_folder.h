// A new, empty folder that is removed with everything in it at the end of its scope.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test
{

class temp_folder
{
public:
    temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;
    ~temp_folder();

    /// The full path of `name` in the folder; without a name, the folder's own, ending in "/".
    std::string path(std::string_view name = "") const;

    /// Writes a file, making the folders on its way, and gives its full path.
    std::string write(std::string_view name, std::string_view content) const;

    /// A file's content; empty when it is missing.
    std::string read(std::string_view name) const;

    bool has(std::string_view name) const;

private:
    std::filesystem::path root_;
};

} // namespace test
