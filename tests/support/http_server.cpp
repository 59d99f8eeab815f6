/*
 * Answers each readable request with a prepared raw string chosen by its path, after adding the
 * request to a record. Worker threads of the server call answer() while the test calls on(),
 * queries() and count(), so one mutex guards both the answers and the record.
 */
#include "support/http_server.h"

#include <algorithm>
#include <sstream>

namespace test
{
namespace
{

std::optional<http_query> read_query(const peer& client)
{
    std::string head;
    // Reading one byte at a time stops exactly at the blank line, so the body stays in the socket
    // for the read below.
    while (!head.ends_with("\r\n\r\n"))
    {
        const std::string next = client.receive(1);
        if (next.empty())
            return std::nullopt;
        head += next;
    }

    http_query query;
    std::istringstream{head} >> query.method >> query.path;
    query.headers = head.substr(head.find('\n') + 1);
    // This drops the blank line but keeps the ending of the last header; a request without headers
    // leaves an empty string.
    query.headers.resize(query.headers.size() - 2);

    constexpr std::string_view length_header = "Content-Length: ";
    if (const std::size_t at = head.find(length_header); at != head.npos)
        query.body = client.receive(std::stoul(head.substr(at + length_header.size())));
    return query;
}

} // namespace

std::string http_answer(std::string_view body, std::string_view status, std::string_view headers)
{
    std::string answer = "HTTP/1.1 ";
    answer.append(status).append("\r\nContent-Length: ").append(std::to_string(body.size()));
    return answer.append("\r\nConnection: close\r\n").append(headers).append("\r\n").append(body);
}

http_server::http_server() : server_([this](const peer& client) { answer(client); }) {}

std::string http_server::url(std::string_view path) const
{
    return "http://127.0.0.1:" + server_.port() + std::string{path};
}

http_server& http_server::on(const std::string& path, std::vector<std::string> answers)
{
    const std::lock_guard lock{mutex_};
    answers_[path].clear();
    for (std::string& each : answers)
        answers_[path].push_back(std::make_shared<std::string>(std::move(each)));
    return *this;
}

std::vector<http_query> http_server::queries() const
{
    const std::lock_guard lock{mutex_};
    return queries_;
}

int http_server::count(std::string_view path) const
{
    return static_cast<int>(std::ranges::count(queries(), path, &http_query::path));
}

void http_server::answer(const peer& client)
{
    const std::optional<http_query> query = read_query(client);
    if (!query)
        return;

    std::unique_lock lock{mutex_};
    queries_.push_back(*query);
    auto& answers = answers_[query->path];
    // The shared pointer keeps the chosen text alive once the lock is released, even if on()
    // replaces the list during the send.
    const auto chosen = answers.empty()
                            ? std::make_shared<const std::string>(http_answer("<h1>Not here</h1>", "404 Not Found"))
                            : answers.front();
    // Answers A and B are thus given as A, B, B and so on.
    if (answers.size() > 1)
        answers.erase(answers.begin());
    lock.unlock();
    client.send(*chosen);
}

} // namespace test
