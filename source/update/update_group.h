// The files of one request to the updater, fetched one at a time and reported to its Lua functions. Main thread only.
#pragma once

#include "update/update.h"
#include "update/update_events.h"

namespace supdate
{

/// How far the operation history has arrived, for the ids that reports name.
struct op_progress
{
    /// No operation up to this one has a file still to come; with nothing to come, the newest one passed.
    std::uint32_t settled = 0;
    bool all_arrived = true;
};

class update_group : public clib::refobject
{
public:
    update_group(std::int16_t level, std::string_view progress_script, std::string_view complete_script,
                 bool from_operations = false);

    /// From 1, in the order of making.
    std::uint32_t get_id() const { return id_; }
    std::int16_t get_level() const { return level_; }
    void set_level(std::int16_t level) { level_ = level; }
    bool is_op_group() const { return from_operations_; }
    const clib::string& get_progress_script() const { return progress_script_; }
    const clib::string& get_complete_script() const { return complete_script_; }

    /// For `update::regist`.
    void add_update(update* download);

    /// Takes a download out as if it had never been added; false when it is not listed.
    bool remove_udpate(update& download);

    /// Takes a finished download out, and gives the report that is due for it.
    file_report on_file_ok(update& download, bool ok, const op_progress& progress);

    /// The first download listed; there must be one.
    update& front() const { return *downloads_.front().download; }
    std::uint32_t get_total() const { return total_; }
    bool complete_down() const { return downloads_.empty(); }

    /// Per mille; 1000 only when nothing is left.
    std::uint32_t get_down_progress() const;

    /// The first download that is not being verified, or null.
    update* get_next_down() const;

    /// The download that the server's answers are for, or null.
    update* get_current() const { return current_; }

    /// Starts the current download, which is the next one when there is none.
    void start();

    /// Stops the current download; it keeps its place and its bytes.
    void stop();

private:
    /// A download, with the operation that it came for when it was listed here. A later check may give it a newer one.
    struct listing
    {
        clib::ref<update> download;
        std::uint32_t op_id;
    };

    bool unlink(update& download);

    const std::uint32_t id_;
    std::int16_t level_;
    const bool from_operations_;
    const clib::string progress_script_;
    const clib::string complete_script_;
    clib::list<listing> downloads_;
    update* current_ = nullptr;
    std::uint32_t total_ = 0;
    std::uint32_t done_ = 0;
    std::uint32_t op_id_ = 0; // of the download that was added last
};

} // namespace supdate
