// An update server on 127.0.0.1 that speaks the updater's socket protocol.
#pragma once

#include "support/formats/update_files.h"
#include "support/loopback.h"

#include <map>
#include <mutex>

namespace test
{

/// The server's messages, as whole packets.
namespace update_packet
{
std::string op_version(std::uint32_t version, std::uint32_t count);
std::string op_return(const std::vector<operation>& operations);
std::string file_start(std::string_view path, std::size_t total, std::uint32_t transfer_id);
std::string file_data(std::uint32_t transfer_id, std::size_t offset, std::string_view bytes);
std::string file_complete(std::string_view path, std::uint32_t error = 0);
} // namespace update_packet

class update_server
{
public:
    update_server();

    const std::string& port() const { return server_.port(); }

    /// A resource, as its containers: one a request, the last repeated. Any other is answered with an error.
    update_server& on(const std::string& path, std::vector<std::string> containers);
    update_server& serve(const std::string& path, std::string_view content, packing how = packing::stored)
    {
        return on(path, {update_container(path, content, how)});
    }

    /// What checks are answered from.
    update_server& history(std::vector<operation> operations);

    /// The next transfer of `path` hangs up after that many bytes.
    update_server& cut(const std::string& path, std::size_t after);

    /// The requests so far: "check 12" with the next operation wanted, "a.sd 40" with the offset, "? 0" for the
    /// unknown.
    std::vector<std::string> requests() const;

private:
    struct resource
    {
        std::string path;
        std::vector<std::string> containers;
        std::size_t cut_after = std::string::npos;
    };

    void talk(const peer& client);
    std::string answer_check(std::uint32_t next_op);
    std::string answer_request(const std::string& key, std::size_t offset, bool& hang_up);

    mutable std::mutex mutex_;
    std::map<std::string, resource> resources_; // by key
    std::vector<operation> history_;
    std::vector<std::string> requests_;
    std::uint32_t last_transfer_id_ = 0;
    loopback_server server_;
};

} // namespace test
