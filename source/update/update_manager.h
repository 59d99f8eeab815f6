// The resource updater: serves groups of files by level over the update connection, or hands them to the HTTP
// transport, and asks the server what has changed. Main thread only. Every report may call back into it.
#pragma once

#include "clib/memory/map.h"
#include "update/update_group.h"

#include <optional>

namespace clib
{
class net_manager;
}

namespace supdate
{

struct op_data;

using path_list = clib::list<clib::string>;

class update_manager
{
public:
    /// The level of the downloads that operations cause, above any that a script can give.
    static constexpr std::int16_t op_level = 1000;

    static update_manager& get_instance();

    bool init();

    /// Drops every group and the session of both transports, without reports.
    void dispose();

    void create(clib::net_manager* manager, std::string_view host, std::string_view port,
                std::string_view state_script);
    void reconnect();
    void disconnect();
    bool is_connect() const;

    void set_device_id(std::uint32_t id);
    void set_error_script(std::string_view name) { error_script_ = name; }

    /// Bytes a second, of the transport in use. The sections are those of the update connection.
    double get_speed() const;
    void speed_statistics_data(std::uint8_t count, std::uint32_t length)
    {
        update::v_info().set_section_data(count, length);
    }

    /// Makes a group, and gives its id. The highest level is served first, and the newest group among equals.
    std::uint32_t add(const path_list& paths, std::uint32_t level, std::string_view progress_script,
                      std::string_view complete_script);

    /// The same for one path; 0 for null.
    std::uint32_t add(const char* path, std::uint32_t level, std::string_view progress_script,
                      std::string_view complete_script);

    bool remove_by_groupid(std::uint32_t id);

    /// The result is always false.
    bool change_level(std::uint32_t id, std::uint32_t level);

    /// Asks for the operations after `last_op`, and applies them. A null name keeps the one given before.
    void check_op(std::uint32_t argument, std::uint32_t last_op, const char* progress_script,
                  const char* complete_script, const char* op_return_script);
    std::uint32_t get_last_op() const { return last_op_; }
    const clib::string& get_op_complete_script() const { return op_complete_script_; }

    /// The connection has come or gone.
    void start();
    void stop();

    /// The server's messages.
    void device_error(std::string_view first, std::string_view second);
    void op_return(const clib::vector<op_data>& operations);
    void op_version(std::uint32_t version, std::uint32_t count);
    void file_start(std::string_view key, std::uint32_t transfer_id, std::uint32_t total);
    void file_data(std::uint32_t transfer_id, std::uint32_t offset, clib::byte_span bytes);
    void file_complete(std::string_view key, std::uint32_t error_flag);

private:
    update& download_of(const clib::string& path);
    update* current_download() const { return current_ ? current_->get_current() : nullptr; }
    void remove_update(const update& download);

    update_group* best_group() const;
    update_group* find_group(std::uint32_t id) const;
    void new_down(update_group& offered);
    void next_down();
    void remove_group(clib::ref<update_group> group);
    void withdraw(clib::ref<update> download, update_group& group);

    void report_progress(const update& download) const;
    void verify(const clib::ref<update>& download);
    void file_complete_asyc_ok(update& download, bool written);
    void complete(clib::ref<update> download, bool ok);

    void del_file(const clib::string& path);
    void pass_operation(const update& download);
    std::optional<std::uint32_t> next_to_come(const update& download) const;
    op_progress progress_without(const update& download) const;
    bool may_check_again(std::uint32_t op_id);
    void op_error();
    void send_check(std::uint32_t next_op) const;

    clib::map<clib::string, clib::ref<update>> downloads_; // by path: one download serves every group that wants it
    clib::vector<clib::ref<update_group>> groups_;         // oldest first
    update_group* current_ = nullptr;
    clib::ref<update_group> op_group_; // filled by operation lists, and not served until the check is answered
    std::size_t verifications_ = 0;    // under way, also of downloads that are no longer listed

    bool checking_ = false;
    std::uint32_t check_argument_ = 0;
    std::uint32_t last_op_ = 0;
    std::uint32_t highest_passed_op_ = 0;
    std::uint32_t failing_op_ = 0;
    std::uint32_t failure_count_ = 0;

    clib::string error_script_;
    clib::string op_progress_script_;
    clib::string op_complete_script_;
    clib::string op_return_script_;
};

} // namespace supdate
