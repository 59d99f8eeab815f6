// The three root folders, and the full path that a logical name has under each. Any thread may use them.
#pragma once

#include "clib/memory/containers.h"

namespace clib::file_util
{

/// A root ends in "/": names are appended as they are. Changing one empties the size cache. Null is ignored.
void set_read_path(const char* root);
void set_write_path(const char* root);
void set_temp_path(const char* root);

/// The empty name gives the root itself. Only the write root hashes its names.
string get_write_path(std::string_view name);
string get_res_path(std::string_view name);
string get_temp_path(std::string_view name);

/// The name's MD5 in hexadecimal, with a "/" after the sixteenth digit; empty for the empty name.
string path_md5(std::string_view name);

/// Whether `name`, appended to a root, leads out of it by "..".
bool climbs_out(std::string_view name);

} // namespace clib::file_util
