// The events of a request, raised on the Lua functions that it names. Main thread only.
#pragma once

#include <string_view>

namespace clib
{

class http_request;

/// Takes the events of the requests that carry its reserved names in place of Lua functions': the updater's.
class http_native_listener
{
public:
    static constexpr std::string_view attr_name = "--uc";
    static constexpr std::string_view body_name = "--ub";
    static constexpr std::string_view finish_name = "--uf";

    /// Borrows the listener; null for none.
    static void install(http_native_listener* listener);

    virtual ~http_native_listener() = default;

    virtual bool code_process(http_request& request, std::string_view key, std::string_view value) = 0;
    virtual bool body_process(http_request& request) = 0;
    virtual bool finish_process(http_request& request) = 0;
};

/// Each gives true when its function was called without an error.
bool http_code_process(http_request& request, std::string_view name, std::string_view status_text, int status);
bool http_attr_process(http_request& request, std::string_view name, std::string_view key, std::string_view value);
bool http_body_process(http_request& request, std::string_view name);
bool http_finish_process(http_request& request, std::string_view name);

} // namespace clib
