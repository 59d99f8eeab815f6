// One file on its way over the update connection. Main thread only, except that a worker reads it during `oncomplete`.
#pragma once

#include "clib/io/bytes.h"
#include "clib/memory/refobject.h"
#include "update/speed_statistics.h"

namespace supdate
{

class update_group;

class update : public clib::refobject
{
public:
    /// The speed of all downloads over the connection.
    static speed_statistics& v_info();
    static double calc_speed() { return v_info().calc_speed(); }

    explicit update(std::string_view path);

    const clib::string& get_path() const { return path_; }
    const clib::string& get_key() const { return key_; }

    /// The operation that asks for the file; 0 when only scripts do.
    std::uint32_t get_opid() const { return op_id_; }
    void set_opid(std::uint32_t id) { op_id_ = id; }

    /// Joins or leaves a group; each does nothing the second time.
    void regist(update_group& group);
    void unregist(update_group& group);
    const clib::vector<update_group*>& get_groups() const { return groups_; }

    /// Asks the server for the bytes that are still missing, unless that is under way. False without a session.
    bool start();
    void stop() { running_ = false; }

    /// The server's answers. `ondata` gives false for bytes that are not the next of this transfer.
    void onstart(std::uint32_t transfer_id, std::uint32_t total);
    bool ondata(std::uint32_t transfer_id, std::uint32_t offset, clib::byte_span bytes);

    std::uint32_t get_received() const { return static_cast<std::uint32_t>(buffer_.size()); }
    std::uint32_t get_total() const { return total_; }

    /// While this is set the download belongs to a worker, and is not started.
    void set_verifying(bool verifying) { verifying_ = verifying; }
    bool is_verifying() const { return verifying_; }

    /// Checks what has arrived and writes the file.
    bool oncomplete() const;

    /// After a failed check: gets ready for another attempt, or gives false when they are used up.
    bool retry();

private:
    const clib::string path_;
    const clib::string key_;
    std::uint32_t op_id_ = 0;
    clib::vector<update_group*> groups_;

    std::uint32_t transfer_id_ = 0;
    std::uint32_t total_ = 0;
    clib::byte_vector buffer_;
    bool running_ = false;
    bool verifying_ = false;
    int retries_ = 3;
};

} // namespace supdate
