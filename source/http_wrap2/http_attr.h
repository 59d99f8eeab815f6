// Header lines by name, as requests and responses keep them. Used by one thread at a time.
#pragma once

#include "clib/memory/containers.h"

namespace clib
{

struct http_attr
{
    string name;
    string value;
};

/// One value a name, in the order in which the names first came. Names are told apart by case too.
class http_attr_list
{
public:
    void set(std::string_view name, std::string_view value);

    /// Null when there is none.
    const char* get(std::string_view name) const;
    bool remove(std::string_view name);
    void clear() { attributes_.clear(); }

    auto begin() const { return attributes_.begin(); }
    auto end() const { return attributes_.end(); }

private:
    vector<http_attr> attributes_;
};

/// As HTTP compares the names of headers and hosts.
bool equal_ignoring_case(std::string_view left, std::string_view right);

} // namespace clib
