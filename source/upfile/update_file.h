// One file on its way to the server. The task worker reads it; everything else happens on the main thread.
#pragma once

#include "clib/io/file_stream.h"
#include "clib/net/session.h"

namespace upfile
{

/// What scripts see as "state".
enum class upload_state : std::uint32_t
{
    sound = 0, ///< waiting, being sent, or complete
    failed = 3
};

class update_file : public clib::refobject
{
public:
    update_file(std::string_view path, std::int32_t priority, std::uint32_t size, clib::session& peer,
                std::uint32_t chunk_size);

    /// The id on the wire and for scripts.
    std::uint32_t get_id() const { return static_cast<std::uint32_t>(get_pid()); }

    /// Reads the file, and takes its size and CRC. Always true: `is_ready` tells whether it could be read.
    bool pre_process();
    bool is_ready() const { return stream_.is_open(); }

    std::uint32_t get_size() const { return size_; }
    std::uint32_t get_crc() const { return crc_; }
    bool is_finish() const { return sent >= size_; }

    /// At most that many bytes from the offset `sent` on.
    clib::byte_span get_file_data(std::uint32_t most) const;

    const clib::string path;
    const clib::ref<clib::session> session;
    const std::uint32_t chunk_size;

    std::int32_t priority;
    std::uint32_t sent = 0; ///< the offset that the server named last
    upload_state state = upload_state::sound;
    bool has_ended = false; ///< set before the finish event, during which the file is still queued

private:
    clib::sifmem_stream stream_;
    std::uint32_t size_;
    std::uint32_t crc_ = 0;
};

} // namespace upfile
