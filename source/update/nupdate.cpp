#include "update/nupdate.h"

#include "clib/net/session.h"
#include "update/update_manager.h"

namespace supdate
{
namespace
{

enum message_id : std::uint32_t
{
    first_id = 970,
    check_op_id,
    request_id,
    device_error_id,
    op_version_id,
    op_return_id,
    file_start_id,
    file_data_id,
    file_complete_id,
    last_id = 999
};

/// The values at the start of a message's body.
class message_body
{
public:
    explicit message_body(clib::npackage& package) : package_(package) {}

    /// False when fewer than `count` values decode.
    bool read(std::size_t count)
    {
        return std::all_of(values_.begin(), values_.begin() + count,
                           [this](auto& value) { return value.unserializ(&package_); });
    }

    const clib::sio_data_buf& operator[](std::size_t index) const { return values_[index]; }
    std::uint32_t number(std::size_t index) const { return values_[index].as<std::uint32_t>(); }
    std::string_view text(std::size_t index) const { return values_[index].get_string(); }

private:
    clib::npackage& package_;
    std::array<clib::sio_data_buf, 4> values_;
};

/// All or nothing: a list that is taken for shorter than it was would lose operations for good.
std::optional<clib::vector<op_data>> read_operations(clib::sio_list_reader* list)
{
    if (!list)
        return std::nullopt;

    clib::vector<op_data> operations;
    for (clib::sio_data_buf element; list->entries_left() > 0;)
    {
        if (!list->next(element))
            return std::nullopt;
        clib::sdata_map_reader* const fields = element.get_map_reader();
        if (operations.emplace_back().unserial(fields) && fields->entries_left() > 0)
            return std::nullopt;
    }
    return operations;
}

} // namespace

nupdate::nupdate() : nmodule(first_id, last_id) {}

void nupdate::check_op(clib::session* server, std::uint32_t device_id, std::uint32_t next_op, std::uint32_t argument)
{
    if (server)
        server->send_values(check_op_id, {device_id, next_op, argument});
}

void nupdate::request(clib::session* server, std::string_view key, std::uint32_t device_id, std::uint32_t offset)
{
    if (server)
        server->send_values(request_id, {key, device_id, offset});
}

bool nupdate::dispatch(clib::session* server, clib::npackage* package)
{
    if (!server || !package)
        return false;

    const std::uint32_t id = package->get_id();
    message_body body{*package};
    const auto operations =
        id == op_return_id && body.read(1) ? read_operations(body[0].get_list_reader()) : std::nullopt;
    if (id == device_error_id && body.read(2))
        device_error(body.text(0), body.text(1));
    else if (id == op_version_id && body.read(2))
        op_version(body.number(0), body.number(1));
    else if (operations)
        op_return(*operations);
    else if (id == file_start_id && body.read(3))
        file_start(body.text(0), body.number(1), body.number(2));
    else if (id == file_data_id && body.read(4) && body.number(2) <= body[3].get_bytes().size())
        file_data(body.number(0), body.number(1), body[3].get_bytes().first(body.number(2)));
    else if (id == file_complete_id && body.read(3))
        file_complete(body.text(0), body.number(2));
    else
        return false;
    return true;
}

void net_update::device_error(std::string_view first, std::string_view second)
{
    update_manager::get_instance().device_error(first, second);
}

void net_update::op_version(std::uint32_t version, std::uint32_t count)
{
    update_manager::get_instance().op_version(version, count);
}

void net_update::op_return(const clib::vector<op_data>& operations)
{
    update_manager::get_instance().op_return(operations);
}

void net_update::file_start(std::string_view key, std::uint32_t total, std::uint32_t transfer_id)
{
    update_manager::get_instance().file_start(key, transfer_id, total);
}

void net_update::file_data(std::uint32_t transfer_id, std::uint32_t offset, clib::byte_span bytes)
{
    update_manager::get_instance().file_data(transfer_id, offset, bytes);
}

void net_update::file_complete(std::string_view key, std::uint32_t error_flag)
{
    update_manager::get_instance().file_complete(key, error_flag);
}

} // namespace supdate
