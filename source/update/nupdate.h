// The messages of the update connection; docs/formats.md lists them. Main thread only.
#pragma once

#include "clib/net/sample_handle.h"
#include "update/op_data.h"

namespace supdate
{

/// Sends the requests, and decodes the answers for a subclass. A message that does not decode is dropped.
class nupdate : public clib::nmodule
{
public:
    nupdate();

    /// Both do nothing without a session.
    static void check_op(clib::session* server, std::uint32_t device_id, std::uint32_t next_op, std::uint32_t argument);
    static void request(clib::session* server, std::string_view key, std::uint32_t device_id, std::uint32_t offset);

    bool dispatch(clib::session* server, clib::npackage* package) override;

protected:
    virtual void device_error(std::string_view first, std::string_view second) = 0;
    virtual void op_version(std::uint32_t version, std::uint32_t count) = 0;
    virtual void op_return(const clib::vector<op_data>& operations) = 0;
    virtual void file_start(std::string_view key, std::uint32_t total, std::uint32_t transfer_id) = 0;
    virtual void file_data(std::uint32_t transfer_id, std::uint32_t offset, clib::byte_span bytes) = 0;
    virtual void file_complete(std::string_view key, std::uint32_t error_flag) = 0;
};

/// Hands every answer to the updater.
class net_update : public nupdate
{
protected:
    void device_error(std::string_view first, std::string_view second) override;
    void op_version(std::uint32_t version, std::uint32_t count) override;
    void op_return(const clib::vector<op_data>& operations) override;
    void file_start(std::string_view key, std::uint32_t total, std::uint32_t transfer_id) override;
    void file_data(std::uint32_t transfer_id, std::uint32_t offset, clib::byte_span bytes) override;
    void file_complete(std::string_view key, std::uint32_t error_flag) override;
};

} // namespace supdate
