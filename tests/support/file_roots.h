// Points the three roots at a temporary folder, with the size cache on as in a game, for as long as it lives.
#pragma once

#include "support/formats/files.h"
#include "support/temp_folder.h"

namespace test
{

/// The layout is a phone's: the folder is the read root, and holds "Documents/" and "tmp/".
class file_roots : public temp_folder
{
public:
    file_roots();
    ~file_roots();

    /// Put a file under a logical name into the read root or the write root, and give its full path.
    std::string ship(std::string_view name, std::string_view content) const;
    std::string store(std::string_view name, std::string_view content) const;

    /// Writes "d.res" into the read root, and registers it.
    void pack(const named_files& entries) const;

    /// What the write root holds under a logical name; empty when it is missing.
    std::string stored(std::string_view name) const { return read("Documents/" + hashed_name(name)); }
    bool has_stored(std::string_view name) const { return has("Documents/" + hashed_name(name)); }
};

} // namespace test
