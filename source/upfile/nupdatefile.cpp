#include "upfile/nupdatefile.h"

#include "clib/data/sio_streaming.h"
#include "upfile/upfile_manager.h"

#include <algorithm>

namespace upfile
{
namespace
{

constexpr std::uint32_t request_id = 65701;
constexpr std::uint32_t chunk_id = 65702;
constexpr std::uint32_t request_answer_id = 65703;
constexpr std::uint32_t chunk_answer_id = 65704;

// At its longest a chunk message has the header, four numbers, a bool, and the data's tag and count.
constexpr std::uint32_t longest_number = 5;
constexpr std::uint32_t chunk_overhead = 8 + 4 * longest_number + 1 + longest_number;
constexpr std::uint32_t largest_chunk = clib::npackage::max_length - chunk_overhead;

bool read_number(clib::npackage& package, std::uint32_t& number)
{
    clib::sio_data_buf value;
    if (!value.unserializ(&package))
        return false;
    number = value.as<std::uint32_t>();
    const clib::sio_type type = value.get_type();
    return type <= clib::SIO_UINT || type == clib::SIO_INT64 || type == clib::SIO_UINT64;
}

bool is_sent_on(const clib::session* peer, std::uint32_t file_id)
{
    const clib::ref<update_file> file = upfile_manager::get_instance().get_file(file_id);
    return file && file->session == peer;
}

} // namespace

bool nupdatefile::request_update(clib::session* peer, std::uint32_t config_id, std::string_view config_text,
                                 std::uint32_t size, std::uint32_t crc, std::uint32_t file_id)
{
    return peer && peer->is_open() && peer->send_values(request_id, {config_id, config_text, size, crc, file_id});
}

bool nupdatefile::request_cs_update_file(clib::session* peer, std::uint32_t file_id, std::uint32_t crc,
                                         std::uint32_t offset, clib::byte_span data, bool last)
{
    const auto length = static_cast<std::uint32_t>(data.size());
    return peer && peer->is_open() &&
           peer->send_values(chunk_id, {file_id, crc, offset, length, last, {data.data(), data.size()}});
}

bool nupdatefile::dispatch(clib::session* peer, clib::npackage* package)
{
    const std::uint32_t id = peer && package ? package->get_id() : 0;
    if (id != request_answer_id && id != chunk_answer_id)
        return false;
    std::array<std::uint32_t, 3> numbers{};
    if (!std::ranges::all_of(numbers, [&](std::uint32_t& number) { return read_number(*package, number); }))
        return false;
    return id == request_answer_id ? res_request_update(peer, numbers[0], numbers[1], numbers[2])
                                   : res_update_file_progress(peer, numbers[0], numbers[1], numbers[2]);
}

bool nupdatefile::res_request_update(clib::session* peer, std::uint32_t file_id, std::uint32_t offset,
                                     std::uint32_t error)
{
    return is_sent_on(peer, file_id) && upfile_manager::get_instance().res_update(file_id, offset, error);
}

bool nupdatefile::res_update_file_progress(clib::session* peer, std::uint32_t file_id, std::uint32_t error,
                                           std::uint32_t offset)
{
    return is_sent_on(peer, file_id) && upfile_manager::get_instance().res_process(file_id, error, offset);
}

bool request_update(const update_file& file, std::uint32_t config_id, std::string_view config_text)
{
    return nupdatefile::request_update(file.session.get(), config_id, config_text, file.get_size(), file.get_crc(),
                                       file.get_id());
}

bool request_update_file(const update_file& file)
{
    const clib::byte_span chunk = file.get_file_data(std::min(file.chunk_size, largest_chunk));
    const bool last = file.sent + chunk.size() >= file.get_size();
    return !chunk.empty() && nupdatefile::request_cs_update_file(file.session.get(), file.get_id(), file.get_crc(),
                                                                 file.sent, chunk, last);
}

} // namespace upfile
