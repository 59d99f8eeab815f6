/*
 * Splits a script's widget name into path, library and element, filling in a missing ending.
 */
#include "sui/widget/element_name.h"

#include "sui/data/sdata_manager.h"

namespace sui
{

element_name finish_path(std::string_view name)
{
    element_name parts;
    // The last colon counts: "ui/main:ok" gives element "ok" and library "main".
    if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos)
    {
        parts.element = name.substr(colon + 1);
        name = name.substr(0, colon);
    }
    parts.path = name;
    if (!name.ends_with(library_ending))
        parts.path += library_ending;
    parts.library = get_name_from_path(parts.path);
    parts.has_folder = name.find('/') != std::string_view::npos;
    return parts;
}

std::string_view get_name_from_path(std::string_view path)
{
    // Without a slash, npos + 1 wraps to 0 and nothing is cut.
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

} // namespace sui
