// The four messages of the upload protocol; docs/formats.md has their bodies. Main thread only.
#pragma once

#include "clib/net/session.h"

namespace upfile
{

class update_file;

class nupdatefile
{
public:
    /// Received messages with these ids never reach a script.
    static constexpr bool owns(std::uint32_t id) { return id >= 65700 && id <= 65800; }

    virtual ~nupdatefile() = default;

    /// Both give false when the session is null or not open, and when the packet is too long.
    static bool request_update(clib::session* peer, std::uint32_t config_id, std::string_view config_text,
                               std::uint32_t size, std::uint32_t crc, std::uint32_t file_id);
    static bool request_cs_update_file(clib::session* peer, std::uint32_t file_id, std::uint32_t crc,
                                       std::uint32_t offset, clib::byte_span data, bool last);

    /// False for other ids, and for a body that does not start with three integers.
    virtual bool dispatch(clib::session* peer, clib::npackage* package);

    /// Both ignore an answer that does not come on the file's own session.
    virtual bool res_request_update(clib::session* peer, std::uint32_t file_id, std::uint32_t offset,
                                    std::uint32_t error);
    virtual bool res_update_file_progress(clib::session* peer, std::uint32_t file_id, std::uint32_t error,
                                          std::uint32_t offset);
};

/// Asks the server to take the file.
bool request_update(const update_file& file, std::uint32_t config_id, std::string_view config_text);

/// Sends the chunk at the file's offset; false when there is none, or the session is closed.
bool request_update_file(const update_file& file);

} // namespace upfile
