/*
 * Moves each job from `pending_` through the worker to `done_`, from where `update` uploads its
 * images one by one and calls back when all are through. The mutex guards the queues, not the
 * jobs: a job belongs to the worker while it is decoded and to the GL thread once it is in
 * `done_`. `running_` keeps a single decoding run going, which ends when nothing is pending.
 * `clear` raises `discarding_` for good, and that stops the run and refuses new tasks.
 */
#include "sui/texture/texture_factory.h"

#include "clib/file/mapped_file.h"
#include "clib/log/log.h"
#include "sui/texture/file_header_util.h"
#include "sui/texture/work_budget.h"

namespace sui
{
namespace
{

namespace files = clib::file_util;

constexpr std::uint32_t worker_interval = 5;
constexpr std::chrono::milliseconds worker_pause{1};
constexpr int most_mapped_files = 100;

/// Checks a file on disk, and learns its type if the source accepts any.
bool check_disk_file(const files::file_location& found, files::file_type& type)
{
    std::int64_t size = 0;
    if (!file_header_util::check_and_remove(found.real_path, &type, &size))
    {
        clib::log::print_error("[texture_factory] warn_error file valid failed : %s \n", found.real_path.c_str());
        return false;
    }
    // The size that the lookup gave is out of date, so what is cached for this path is dropped.
    if (size != found.size)
        files::clear_cache(found.real_path, true);
    return true;
}

/// The type in the header that ends at `offset`.
files::file_type type_before(clib::byte_span file, std::size_t offset)
{
    files::file_header header;
    // The first test also keeps the subtraction from wrapping round when `offset` is smaller than
    // a stored header.
    if (offset < files::file_header::stored_size || offset > file.size() ||
        !header.unserial(file.subspan(offset - files::file_header::stored_size)))
        return files::file_type::any;
    return header.type;
}

/// Holds no image on a failure.
bitmap_info decode(const texture_parm& source)
{
    const files::file_location found = files::locate(source.path);
    const bool packed = found.layer == files::file_layer::pack;
    files::file_type stored = source.file_type;
    // Only a file on disk is checked here. The check replaces `any` in `stored` with the type it
    // finds.
    if (!found || (!packed && !check_disk_file(found, stored)))
        return {};

    const files::file_content file =
        packed ? files::file_content::load_from_pack(source.path) : files::file_content::load_path(found.real_path);
    bitmap_type type = source.type;
    // This asks the source's own type, because `stored` may no longer be `any`.
    if (source.file_type == files::file_type::any)
        type = bitmap_util::get_bitmap_type(type, packed ? type_before(file.bytes(), source.offset) : stored);

    bitmap_info info;
    if (type != bitmap_type::none)
        bitmap_util::load_by_range(file, source.path, source.offset, source.size, type, info);
    return info;
}

} // namespace

texture_factory::texture_factory()
{
    worker_.init(1, worker_interval);
}

texture_factory& texture_factory::get_instance()
{
    static texture_factory instance;
    return instance;
}

bool texture_factory::add_task(tf_task task)
{
    if (task.sources.empty() || discarding_)
        return false;
    {
        const std::scoped_lock lock{mutex_};
        pending_.push_back(std::make_unique<job>(job{std::move(task), {}, {}}));
    }
    check_run_async_task();
    return true;
}

void texture_factory::check_run_async_task()
{
    // The test and the exchange share one lock with the worker's last look at the queue. Either
    // the worker still sees the new task, or it has lowered the flag and a new run starts here.
    if (const std::scoped_lock lock{mutex_}; pending_.empty() || running_.exchange(true))
        return;

    const auto back = [this](clib::call*)
    {
        decode_pending();
        return true;
    };
    worker_.add(back, [](clib::call*) { return true; });
}

void texture_factory::decode_pending()
{
    while (!discarding_)
    {
        if (is_upload_behind())
        {
            std::this_thread::sleep_for(worker_pause);
            continue;
        }

        std::unique_lock lock{mutex_};
        if (pending_.empty())
        {
            running_ = false; // under the lock, so that a task added from now on starts the worker again
            return;
        }
        std::unique_ptr<job> next = std::move(pending_.front());
        pending_.pop_front();
        if (next->task.is_withdrawn())
        {
            done_.push_back(std::move(next)); // what a callback holds must die on the GL thread
            continue;
        }
        // Decoding goes on without the lock, so the GL thread can add tasks and upload meanwhile.
        lock.unlock();

        // Every source gets an image, if only an empty one, so images and textures stay matched by
        // index.
        for (const texture_parm& source : next->task.sources)
            next->images.push_back(discarding_ || next->task.is_withdrawn() ? bitmap_info{} : decode(source));

        lock.lock();
        done_.push_back(std::move(next)); // even when discarding, as above
        lock.unlock();
        std::this_thread::sleep_for(worker_pause);
    }
}

/// A task that waits for its upload may keep its files mapped.
bool texture_factory::is_upload_behind()
{
    // With nothing finished there is no upload to wait for, so the worker goes on however many
    // files are mapped.
    return files::gmap_object::get_count() > most_mapped_files && first_done();
}

texture_factory::job* texture_factory::first_done()
{
    // The pointer stays good after the lock is gone: jobs are held by `unique_ptr`, so a growing
    // queue doesn't move them, and only the GL thread takes them out.
    const std::scoped_lock lock{mutex_};
    return done_.empty() ? nullptr : done_.front().get();
}

std::unique_ptr<texture_factory::job> texture_factory::take_first_done()
{
    const std::scoped_lock lock{mutex_};
    // The queue must not be empty. Callers make sure with `first_done`, and the worker only adds.
    std::unique_ptr<job> first = std::move(done_.front());
    done_.pop_front();
    return first;
}

void texture_factory::update()
{
    worker_.front_update();

    const work_budget budget{work_time_};
    while (job* next = first_done())
    {
        if (next->task.is_withdrawn())
        {
            take_first_done(); // dropping it costs no upload time
            continue;
        }
        // The number of textures made so far is the index of the next image: with 1 of 3 made,
        // image 1 follows. It is kept in the job, so a large task can go on in the next frame. A
        // null result counts as made.
        next->textures.push_back(bitmap_util::create_texture(next->images[next->textures.size()], nullptr, true));
        if (next->textures.size() == next->images.size())
        {
            // Taken out before the callback, which runs without the lock and so may add tasks
            // itself.
            const std::unique_ptr<job> complete = take_first_done();
            if (complete->task.callback)
                complete->task.callback(complete->task.id, complete->textures);
        }
        if (budget.is_spent())
            return;
    }
}

texture_list texture_factory::parse_texture(std::span<const texture_parm> sources)
{
    texture_list textures;
    for (const texture_parm& source : sources)
    {
        bitmap_info info = decode(source);
        textures.push_back(bitmap_util::create_texture(info, nullptr, true));
    }
    return textures;
}

void texture_factory::clear()
{
    // The order matters: the flag makes the worker leave its loop, disposing of it waits for that,
    // and only then can the queues be emptied without the lock.
    discarding_ = true;
    worker_.dispose();
    pending_.clear();
    done_.clear();
}

} // namespace sui
