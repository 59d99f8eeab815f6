// The name by which scripts ask for a widget: "folder/library.sui:element". A plain value, for any thread.
#pragma once

#include "clib/memory/containers.h"

namespace sui
{

struct element_name
{
    clib::string path;    ///< of the library's file
    clib::string library; ///< without folder and ending, as the registry knows it
    clib::string element;
    bool has_folder = false;
};

/// Takes a name apart. The folder, the ending and the element may each be left out.
element_name finish_path(std::string_view name);

/// The file name of a path, without its ending.
std::string_view get_name_from_path(std::string_view path);

} // namespace sui
