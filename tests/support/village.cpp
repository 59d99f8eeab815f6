/*
 * Reads the built village example from disk into memory, as pairs of a path relative to its folder
 * and the file's bytes.
 */
#include "support/village.h"

#include "support/locations.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace test
{

named_files village_files()
{
    const std::filesystem::path folder = build_path("examples/village");
    named_files files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator{folder})
    {
        if (!entry.is_regular_file())
            continue;
        std::ostringstream content;
        // Binary mode keeps line ends as they are; an empty file ends up as an empty string.
        content << std::ifstream{entry.path(), std::ios::binary}.rdbuf();
        files.emplace_back(entry.path().lexically_relative(folder), content.str());
    }
    return files;
}

} // namespace test
