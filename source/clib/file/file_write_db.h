// Builds a resource pack from files on disk. It is used by one thread at a time.
#pragma once

#include "clib/file/pack_format.h"

namespace clib
{

struct file_write_db_file
{
    string name;
    byte_vector content;
};

class file_write_db
{
public:
    /// The full path that names are appended to.
    void set_base_path(std::string_view path) { base_path_ = path; }

    /// Reads the file now. False when it can't be read or was added before.
    bool add(std::string_view name);
    bool is_exist(std::string_view name) const;

    /// The files need no preparation.
    static bool preprocess() { return true; }

    /// Writes the pack to a full path, with the entries in the order of adding. Gives its size, or 0.
    std::uint64_t save(std::string_view path) const;

    void dispose() { files_.clear(); }

private:
    string base_path_;
    vector<file_write_db_file> files_;
};

} // namespace clib
