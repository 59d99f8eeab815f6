// The queue of uploads, highest priority first; only the first file is being sent. Main thread only.
//
// Every event may call back into the queue, so a file in hand is held by a reference and looked up again afterwards.
#pragma once

#include "upfile/update_file.h"

namespace clib
{
class call;
}

namespace upfile
{

class upfile_manager
{
public:
    /// Never destroyed; the teardown disposes of it.
    static upfile_manager& get_instance();

    /// The id and text go into every request; the rest name Lua functions. A null text keeps the stored one.
    bool set_config(std::uint32_t id, const char* text, const char* on_process, const char* on_finish,
                    const char* on_start);

    /// Has the file read in the background and then queued, and gives its id; 0 when it is missing or there is no
    /// session. A path that is on its way already keeps its id and takes the new priority.
    std::uint32_t upload(const char* path, std::int32_t priority, clib::session* peer, std::uint32_t chunk_size);

    /// The offset that the server has reached; 0 for an unknown id.
    std::uint32_t query(std::uint32_t id) const;

    /// Requests the first file, also when it was requested before. A file that cannot be requested fails and the next
    /// is tried, but the result is then false.
    bool next_file();

    /// Cancels without an event. For an unknown id, the first file is requested again.
    bool remove(std::uint32_t id);

    /// The server's answers to a request and to a chunk. Always true.
    bool res_update(std::uint32_t id, std::uint32_t offset, std::uint32_t error);
    bool res_process(std::uint32_t id, std::uint32_t error, std::uint32_t offset);

    /// Null while the file is still being read.
    clib::ref<update_file> get_file(std::uint32_t id) const;

    /// Queues a file that has been read, behind those of its priority, unless its path is queued.
    void insert_pfile(update_file& file);

    void dispose();

private:
    using files = clib::vector<clib::ref<update_file>>;

    static bool _file_pre_process(clib::call* job);
    bool _file_pre_process_finish(clib::call* job);

    void place(update_file& file);
    void change_priority(update_file& file, std::int32_t priority);
    bool is_first(const update_file& file) const { return !queue_.empty() && queue_.front() == &file; }
    void send_chunk(update_file& file);
    void finish(update_file& file, upload_state state);
    bool retire(update_file& file, upload_state state);

    clib::string process_function_;
    clib::string finish_function_;
    clib::string start_function_;
    std::uint32_t config_id_ = 0;
    clib::string config_text_;
    files reading_;
    files queue_;
};

} // namespace upfile
