#include "update/update.h"

#include "clib/io/size_hint.h"
#include "update/file_analysis.h"
#include "update/net_handler.h"
#include "update/nupdate.h"
#include "update/update_group.h"

namespace supdate
{

speed_statistics& update::v_info()
{
    static speed_statistics statistics;
    return statistics;
}

update::update(std::string_view path) : path_(path), key_(file_key(path)) {}

void update::regist(update_group& group)
{
    if (std::ranges::find(groups_, &group) != groups_.end())
        return;
    groups_.push_back(&group);
    group.add_update(this);
}

void update::unregist(update_group& group)
{
    std::erase(groups_, &group);
}

bool update::start()
{
    if (running_ || verifying_)
        return true;
    const net_handler& connection = net_handler::instance();
    nupdate::request(connection.get_session(), key_, connection.get_device_id(), get_received());
    running_ = connection.get_session() != nullptr;
    return running_;
}

void update::onstart(std::uint32_t transfer_id, std::uint32_t total)
{
    transfer_id_ = transfer_id;
    total_ = total;
    buffer_.reserve(std::min<std::size_t>(total, clib::largest_reservation));
}

bool update::ondata(std::uint32_t transfer_id, std::uint32_t offset, clib::byte_span bytes)
{
    const bool is_next = transfer_id != 0 && transfer_id == transfer_id_ && offset == buffer_.size();
    if (!is_next || bytes.empty() || offset + bytes.size() > total_ || total_ > largest_file)
        return false;
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    v_info().add_bytes(bytes.size());
    return true;
}

bool update::oncomplete() const
{
    return buffer_.size() == total_ && install_resource(buffer_, path_);
}

bool update::retry()
{
    if (buffer_.size() >= total_) // all of it came, and was bad; a short transfer goes on where it stopped
        buffer_.clear();
    return retries_-- > 0;
}

} // namespace supdate
