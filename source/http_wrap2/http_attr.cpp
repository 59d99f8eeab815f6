/*
 * Stores headers in a plain vector, searched from the front by exact name, and offers a separate
 * comparison for callers to whom case doesn't matter.
 */
#include "http_wrap2/http_attr.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>

namespace clib
{

void http_attr_list::set(std::string_view name, std::string_view value)
{
    if (const auto found = std::ranges::find(attributes_, name, &http_attr::name); found != attributes_.end())
        found->value = value;
    else
        attributes_.push_back({string{name}, string{value}});
}

const char* http_attr_list::get(std::string_view name) const
{
    const auto found = std::ranges::find(attributes_, name, &http_attr::name);
    // Points into the stored string, so it holds only until the list is next changed.
    return found == attributes_.end() ? nullptr : found->value.c_str();
}

bool http_attr_list::remove(std::string_view name)
{
    return std::erase_if(attributes_, [name](const http_attr& attribute) { return attribute.name == name; }) != 0;
}

bool equal_ignoring_case(std::string_view left, std::string_view right)
{
    // The classic locale keeps the result independent of the global one.
    return boost::algorithm::iequals(left, right, std::locale::classic());
}

} // namespace clib
