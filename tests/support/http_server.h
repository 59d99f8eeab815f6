// A small HTTP/1.1 server on 127.0.0.1, which answers one request a connection.
#pragma once

#include "support/loopback.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace test
{

struct http_query
{
    std::string method;
    std::string path;
    std::string headers; ///< every line with its ending
    std::string body;
};

/// A whole answer. `headers` are further lines, each with its ending.
std::string http_answer(std::string_view body, std::string_view status = "200 OK", std::string_view headers = "");

class http_server
{
public:
    http_server();

    /// "http://127.0.0.1:PORT" and the path.
    std::string url(std::string_view path = "") const;

    /// The raw answers for a path, one a request; the last is repeated. Any other path is not found.
    http_server& on(const std::string& path, std::vector<std::string> answers);

    /// A file with status 200.
    http_server& serve(const std::string& path, std::string_view body) { return on(path, {http_answer(body)}); }

    /// What has been asked so far, in the order of arrival.
    std::vector<http_query> queries() const;
    int count(std::string_view path) const;

private:
    void answer(const peer& client);

    mutable std::mutex mutex_;
    std::map<std::string, std::vector<std::shared_ptr<const std::string>>> answers_;
    std::vector<http_query> queries_;
    loopback_server server_;
};

} // namespace test
