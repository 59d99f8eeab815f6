// The standard string and sequence containers over the memory manager. The hash map is in map.h.
#pragma once

#include "clib/memory/memory_allocator.h"

#include <deque>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace clib
{

using string = std::basic_string<char, std::char_traits<char>, memory_allocator<char>>;

template <class T>
using vector = std::vector<T, memory_allocator<T>>;

template <class T>
using list = std::list<T, memory_allocator<T>>;

template <class T>
using queue = std::deque<T, memory_allocator<T>>;

/// A C string that may be null, as a view; null is the empty text.
constexpr std::string_view text_or_empty(const char* text)
{
    return text ? text : "";
}

/// A copy to walk while callbacks may change the container itself.
template <class Container>
vector<typename Container::value_type> snapshot(const Container& container)
{
    return {container.begin(), container.end()};
}

} // namespace clib
