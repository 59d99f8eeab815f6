// The updater's HTTP transport. Main thread only; containers are checked and written on the task worker.
#pragma once

#include "http_wrap2/http_events.h"
#include "http_wrap2/http_request.h"
#include "update/http_group.h"
#include "update/update_manager.h"

#include <set>

namespace supdate
{

/// One attempt at a file.
struct http_req
{
    std::uint32_t level = 0;
    int tries = 1;
    clib::string path;
    clib::ref<clib::http_request> request;
    std::size_t counted_bytes = 0; ///< towards the speed
};

class http_manager : public clib::http_native_listener
{
public:
    static http_manager& get_instance();

    /// Whether the updater hands its requests to this transport.
    void set_use_http(bool use) { use_http_ = use; }
    bool use_http() const { return use_http_; }

    void set_device_id(std::uint32_t id) { device_id_ = id; }

    /// Files are fetched from this URL, then the device id as it is now, then their path in lower case.
    void set_default_url(std::string_view url);

    /// Makes a group, and gives its id; an empty one is reported at once and gives 0. No progress is ever reported.
    /// `from_operations` marks the group of the files that a history of operations asks for.
    std::uint32_t add(const path_list& paths, std::uint32_t level, std::string_view complete_script,
                      bool from_operations = false);

    /// Fetches the count file, then the lists after the updater's last operation, then what they name.
    void check_op();
    void onrecv_all_op_list(const op_list& history);
    static void report_failed_check(std::string_view failed_file);

    double calc_speed() { return speed_.calc_speed(); }

    /// Ends every transfer and drops every group, without reports.
    void dispose();

    bool code_process(clib::http_request&, std::string_view, std::string_view) override { return true; }
    bool body_process(clib::http_request& request) override;
    bool finish_process(clib::http_request& request) override;

private:
    http_manager() { install(this); }

    void add(const path_list& paths, const clib::ref<http_group>& group);
    void new_request(const clib::string& path, const clib::ref<http_group>& group);
    void create_http(std::uint32_t level, const clib::string& path, int tries);

    bool onrecv_check_op(const http_req& attempt);
    bool onrecv_op_list(const http_req& attempt);
    void verify(const http_req& attempt);
    void http_complete_asyc_ok(const http_req& attempt, bool written);
    void http_complete(const clib::string& path, bool ok);
    void withdraw(const clib::string& path);

    bool use_http_ = false;
    std::uint32_t device_id_ = 0;
    clib::string base_url_;
    clib::map<clib::string, clib::vector<clib::ref<http_group>>>
        waiting_groups_; // by path: one request serves them all
    clib::map<const clib::http_request*, http_req> requests_;
    std::set<clib::string> withdrawn_; // being checked on the worker, for nobody since a later history deleted them
    speed_statistics speed_;
};

} // namespace supdate
