// Texts as parts of URLs. Any thread may use these.
#pragma once

#include "clib/memory/containers.h"

namespace clib
{

/// Percent-encoding, in which "+" is no blank. A failure gives the empty text.
string url_encode(const char* text);
string url_decode(const char* text);

enum class url_component
{
    scheme,
    host,
    port
};

/// Empty when the URL does not spell that part out, or is no URL.
string url_part(const string& url, url_component component);

} // namespace clib
