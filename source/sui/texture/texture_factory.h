// Makes textures without holding up the frame: a worker finds and decodes the images, and the GL thread uploads a few
// each frame. Call it on the GL thread only.
#pragma once

#include "clib/task/task_manager.h"
#include "sui/texture/bitmap_util.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace sui
{

/// Where one image lies.
struct texture_parm
{
    clib::string path; ///< a logical name
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    bitmap_type type = bitmap_type::none;

    /// The type that the file's header must have. `any` stands for a file that holds just this image behind a header
    /// of its own, whose type then tells the container.
    clib::file_util::file_type file_type = clib::file_util::file_type::any;
};

/// One for each source, in their order; null where a source gave none.
using texture_list = clib::vector<clib::ref<engine::texture>>;

/// A requester's hold on the tasks it gives the factory. `withdraw` lets go of every task that carries the hold so
/// far: each is dropped uncalled, and not decoded if the worker has not reached it yet. Later tasks are wanted again.
class tf_hold
{
public:
    using flag = std::shared_ptr<const std::atomic<bool>>;

    flag get() const { return withdrawn_; }

    void withdraw()
    {
        *withdrawn_ = true;
        withdrawn_ = std::make_shared<std::atomic<bool>>(false);
    }

private:
    std::shared_ptr<std::atomic<bool>> withdrawn_ = std::make_shared<std::atomic<bool>>(false);
};

struct tf_task
{
    std::int32_t id = 0;
    clib::vector<texture_parm> sources;

    /// Runs in `texture_factory::update`, unless the task was withdrawn; a requester that may be gone by then and
    /// holds no `tf_hold` has to tell by the id.
    std::function<void(std::int32_t id, const texture_list& textures)> callback;

    tf_hold::flag withdrawn = nullptr; ///< from the requester's `tf_hold`; none for a task that is always wanted

    bool is_withdrawn() const { return withdrawn && *withdrawn; }
};

class texture_factory
{
public:
    static texture_factory& get_instance();
    ~texture_factory() { clear(); }

    /// False for a task without sources, and after `clear`.
    bool add_task(tf_task task);

    /// Once a frame: uploads for as long as the work time allows, and calls back the tasks that are complete.
    void update();

    /// Decodes and uploads at once.
    static texture_list parse_texture(std::span<const texture_parm> sources);

    /// For the teardown: joins the worker and drops every task uncalled. The factory takes no more.
    void clear();

    /// In milliseconds a frame.
    void set_work_time(std::int32_t milliseconds) { work_time_ = milliseconds; }
    std::int32_t get_work_time() const { return work_time_; }

private:
    struct job
    {
        tf_task task;
        clib::vector<bitmap_info> images;
        texture_list textures;
    };

    texture_factory();

    void check_run_async_task();
    void decode_pending();
    bool is_upload_behind();
    job* first_done();
    std::unique_ptr<job> take_first_done();

    std::mutex mutex_; ///< for the two queues
    clib::queue<std::unique_ptr<job>> pending_;
    clib::queue<std::unique_ptr<job>> done_;
    std::atomic<bool> discarding_ = false;
    std::atomic<bool> running_ = false;
    std::int32_t work_time_ = 8;
    clib::task_manager worker_;
};

} // namespace sui
