// The hash map over the memory manager. Its order of iteration is the hash table's, not the keys'.
#pragma once

#include "clib/memory/containers.h"

#include <boost/unordered/unordered_map.hpp>

namespace clib
{

template <class Key>
struct hash : boost::hash<Key>
{
};

/// Lets a map with string keys be searched by a view, without a copy of the text.
template <>
struct hash<string> : boost::hash<std::string_view>
{
    using is_transparent = void;
};

template <class Key, class Value>
using map = boost::unordered_map<Key, Value, hash<Key>, std::equal_to<>, memory_allocator<std::pair<const Key, Value>>>;

} // namespace clib
