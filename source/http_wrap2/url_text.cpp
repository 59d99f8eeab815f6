/*
 * Wraps libcurl's escaping and URL parser; take_text copies each result into a string and frees
 * libcurl's own.
 */
#include "http_wrap2/url_text.h"

#include <curl/curl.h>

#include <memory>

namespace clib
{
namespace
{

string take_text(char* made_by_curl)
{
    const std::unique_ptr<char, decltype(&curl_free)> owned{made_by_curl, curl_free};
    return string{text_or_empty(made_by_curl)};
}

} // namespace

string url_encode(const char* text)
{
    return take_text(curl_escape(text, 0));
}

string url_decode(const char* text)
{
    return take_text(curl_unescape(text, 0));
}

string url_part(const string& url, url_component component)
{
    // In the order of url_component, whose value is the index.
    constexpr CURLUPart parts[]{CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl_url(), curl_url_cleanup};
    char* text = nullptr;
    // Without flags a port is given only when the URL spells it out, and a failure leaves text
    // null.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), parts[static_cast<int>(component)], &text, 0);
    return take_text(text);
}

} // namespace clib
