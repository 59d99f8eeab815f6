// What scripts are told of an upload. Main thread only.
#pragma once

#include <string_view>

namespace upfile
{

class update_file;

/// Each calls the named function with a table of the file's progress, and tells whether that went without an error.
bool script_upfile_start(const update_file& file, std::string_view name);
bool script_upfile_process(const update_file& file, std::string_view name);
bool script_upfile_finish(const update_file& file, std::string_view name);

} // namespace upfile
