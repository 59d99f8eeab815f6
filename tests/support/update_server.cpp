/*
 * Plays the server's side of the update protocol for tests. A test registers resources and a
 * history, and `talk` then reads requests from a connection, notes each check or file request and
 * answers it from that state. One mutex guards what the setters and the answers share. Resources
 * are keyed by the MD5 text of their path, because that is how the client names them.
 */
#include "support/update_server.h"

#include "clib/data/sio_data.h"
#include "clib/io/memory_stream.h"
#include "support/formats/files.h"
#include "support/formats/tagged.h"

#include <algorithm>
#include <array>

namespace test
{
namespace
{

constexpr std::uint32_t check_id = 971;
constexpr std::uint32_t request_id = 972;
// A container of 150000 bytes goes out as pieces of 65536, 65536 and 18928.
constexpr std::size_t piece_size = 64 * 1024;

// Reads three values from the body in order. A check uses the second, and a file request the first
// and the third.
std::array<clib::sio_data, 3> values_of(const message& request)
{
    clib::simem_stream body{clib::as_bytes(request.body)};
    std::array<clib::sio_data, 3> values;
    for (clib::sio_data& value : values)
        value.unserializ(&body);
    return values;
}

} // namespace

std::string update_packet::op_version(std::uint32_t version, std::uint32_t count)
{
    return packet(974, tagged::uint32(version) + tagged::uint32(count));
}

std::string update_packet::op_return(const std::vector<operation>& operations)
{
    return packet(975, op_message(operations));
}

std::string update_packet::file_start(std::string_view path, std::size_t total, std::uint32_t transfer_id)
{
    return packet(976, tagged::text(md5_text(path)) + tagged::uint32(total) + tagged::uint32(transfer_id));
}

std::string update_packet::file_data(std::uint32_t transfer_id, std::size_t offset, std::string_view bytes)
{
    return packet(977, tagged::uint32(transfer_id) + tagged::uint32(offset) + tagged::uint32(bytes.size()) +
                           tagged::bytes(bytes));
}

std::string update_packet::file_complete(std::string_view path, std::uint32_t error)
{
    return packet(978, tagged::text(md5_text(path)) + tagged::uint32(0) + tagged::uint32(error));
}

// `server_` is the last member, so the state that `talk` uses exists before it and outlives it.
update_server::update_server() : server_([this](const peer& client) { talk(client); }) {}

update_server& update_server::on(const std::string& path, std::vector<std::string> containers)
{
    const std::lock_guard lock{mutex_};
    // Registering a path again replaces its containers and also drops a cut that was set, so `cut`
    // has to come after `on`.
    resources_[md5_text(path)] = {path, std::move(containers)};
    return *this;
}

update_server& update_server::history(std::vector<operation> operations)
{
    const std::lock_guard lock{mutex_};
    history_ = std::move(operations);
    return *this;
}

update_server& update_server::cut(const std::string& path, std::size_t after)
{
    const std::lock_guard lock{mutex_};
    // `at` throws for a path that hasn't been registered.
    resources_.at(md5_text(path)).cut_after = after;
    return *this;
}

std::vector<std::string> update_server::requests() const
{
    const std::lock_guard lock{mutex_};
    return requests_;
}

void update_server::talk(const peer& client)
{
    for (bool hang_up = false; !hang_up;)
    {
        const std::optional<message> request = client.receive_message();
        if (!request)
            return;
        const std::array<clib::sio_data, 3> values = values_of(*request);
        if (request->id == check_id)
            client.send(answer_check(values[1].as<std::uint32_t>()));
        else if (request->id == request_id)
            client.send(answer_request(values[0].get_string(), values[2].as<std::uint32_t>(), hang_up));
        else
            client.send(packet(1)); // a heartbeat
    }
}

std::string update_server::answer_check(std::uint32_t next_op)
{
    const std::lock_guard lock{mutex_};
    requests_.push_back("check " + std::to_string(next_op));
    std::vector<operation> wanted = history_;
    // With operations 1, 2 and 3 and `next_op` 2, the answer holds 2 and 3, followed by version 3
    // and count 2. The version is the id of the last operation, so the history should be in
    // ascending order.
    std::erase_if(wanted, [=](const operation& each) { return each.id < next_op; });
    return update_packet::op_return(wanted) +
           update_packet::op_version(history_.empty() ? 0 : history_.back().id, wanted.size());
}

std::string update_server::answer_request(const std::string& key, std::size_t offset, bool& hang_up)
{
    const std::lock_guard lock{mutex_};
    const auto found = resources_.find(key);
    requests_.push_back((found == resources_.end() ? "?" : found->second.path) + " " + std::to_string(offset));
    if (found == resources_.end())
        return packet(978, tagged::text(key) + tagged::uint32(0) + tagged::uint32(1));

    resource& file = found->second;
    // This has to be a copy, since the erase below shifts the containers. The last one is never
    // erased, and so serves all later requests.
    const std::string container = file.containers.front();
    if (file.containers.size() > 1)
        file.containers.erase(file.containers.begin());
    // The exchange resets the cut, which therefore applies to one transfer. A cut at or beyond the
    // container's size has no effect.
    const std::size_t end = std::min(container.size(), std::exchange(file.cut_after, std::string::npos));
    hang_up = end < container.size();

    std::string answer = update_packet::file_start(file.path, container.size(), ++last_transfer_id_);
    // Offsets count from the start of the container. With 100 bytes, an offset of 40 and a cut at
    // 60, one piece of 20 bytes goes out, and the announced total is still 100. An offset at or
    // past the end sends no data.
    for (; offset < end; offset += piece_size)
        answer += update_packet::file_data(last_transfer_id_, offset,
                                           container.substr(offset, std::min(piece_size, end - offset)));
    return hang_up ? answer : answer + update_packet::file_complete(file.path);
}

} // namespace test
