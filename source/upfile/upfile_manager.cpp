/*
 * Takes an upload through two lists and an exchange with the server. upload puts the file in
 * reading_ and starts a background job, whose completion moves it to queue_ by priority. next_file
 * requests the front file, res_update receives the starting offset and sends the first chunk, and
 * res_process sends further ones until the size is reached. Failures and completion both pass
 * through retire, which raises the finish event and drops the file. Script events can change the
 * queue in the middle of a method, so the order of checks around them matters.
 */
#include "upfile/upfile_manager.h"

#include "clib/file/file_util.h"
#include "clib/memory/optional_text.h"
#include "clib/task/task_manager.h"
#include "upfile/nupdatefile.h"
#include "upfile/upload_events.h"

#include <algorithm>

namespace upfile
{
namespace
{

// Gives a counted reference and no iterator, so the result stays usable when an event changes the
// list.
clib::ref<update_file> find(const clib::vector<clib::ref<update_file>>& files, const auto& matches)
{
    const auto found = std::ranges::find_if(files, matches);
    return found == files.end() ? nullptr : *found;
}

auto has_id(std::uint32_t id)
{
    return [id](const clib::ref<update_file>& file) { return file->get_id() == id; };
}

/// A file in its finish event no longer counts, so that the event can send it again.
auto has_path(std::string_view path)
{
    return [path](const clib::ref<update_file>& file) { return file->path == path && !file->has_ended; };
}

update_file& file_of(clib::call* job)
{
    // The cast is unchecked and relies on upload having set an update_file as the job's object.
    return static_cast<update_file&>(*job->get_object());
}

} // namespace

upfile_manager& upfile_manager::get_instance()
{
    static auto* const instance = new upfile_manager;
    return *instance;
}

bool upfile_manager::set_config(std::uint32_t id, const char* text, const char* on_process, const char* on_finish,
                                const char* on_start)
{
    config_id_ = id;
    clib::assign_unless_null(config_text_, text);
    clib::assign_unless_null(process_function_, on_process);
    clib::assign_unless_null(finish_function_, on_finish);
    clib::assign_unless_null(start_function_, on_start);
    return true;
}

void upfile_manager::dispose()
{
    // No finish event is raised. A read that completes later misses its file in reading_ and stops
    // there.
    reading_.clear();
    queue_.clear();
}

// Queueing

std::uint32_t upfile_manager::upload(const char* path, std::int32_t priority, clib::session* peer,
                                     std::uint32_t chunk_size)
{
    if (!path)
        return 0;
    if (const auto file = find(reading_, has_path(path)))
    {
        // A file still being read has no place in the queue yet, so storing the priority is
        // enough: place uses it on insertion.
        file->priority = priority;
        return file->get_id();
    }
    if (const auto file = find(queue_, has_path(path)))
    {
        change_priority(*file, priority);
        return file->get_id();
    }

    const std::int64_t size = clib::file_util::fsize(path, false);
    if (size == clib::file_util::absent || !peer)
        return 0;
    const auto file = clib::make_ref<update_file>(path, priority, static_cast<std::uint32_t>(size), *peer, chunk_size);
    // Listed before the job is added, because the completion takes a file missing from reading_
    // for a cancelled one.
    reading_.push_back(file);

    // The first callback is the completion on the main thread, the second the read on the worker.
    const auto job =
        clib::call::create([this](clib::call* done) { return _file_pre_process_finish(done); }, &_file_pre_process);
    job->set_object(file.get());
    clib::task_manager::get_instance().add(job);
    return file->get_id();
}

bool upfile_manager::_file_pre_process(clib::call* job)
{
    return file_of(job).pre_process();
}

bool upfile_manager::_file_pre_process_finish(clib::call* job)
{
    update_file& file = file_of(job);
    if (std::erase(reading_, &file) == 0) // cancelled meanwhile
        return false;
    // A file that could not be read was never queued, so retire finds it is not the first, and
    // finish requests nothing.
    if (file.is_ready())
        insert_pfile(file);
    else
        finish(file, upload_state::failed);
    return true;
}

void upfile_manager::insert_pfile(update_file& file)
{
    if (find(queue_, has_path(file.path)))
        return;
    place(file);
    // A newcomer that outranks the file being sent takes over at once. The displaced file stays
    // queued and is requested again when it returns to the front.
    if (is_first(file))
        next_file();
}

void upfile_manager::place(update_file& file)
{
    // The strict comparison keeps equals in order of arrival: with 5, 3, 3, 1 queued, a new 3 goes
    // in before the 1.
    const auto is_lower = [&](const clib::ref<update_file>& other) { return other->priority < file.priority; };
    queue_.insert(std::ranges::find_if(queue_, is_lower), &file);
}

void upfile_manager::change_priority(update_file& file, std::int32_t priority)
{
    // An unchanged priority returns early, as placing the file again would move it behind its
    // equals.
    if (std::exchange(file.priority, priority) == priority)
        return;
    // The old front is remembered so that a request goes out only when the front changes. With A
    // at 5 and B at 3, raising B to 7 requests B, while lowering it to 1 requests nothing.
    const clib::ref<update_file> first = queue_.front();
    std::erase(queue_, &file);
    place(file);
    if (!is_first(*first))
        next_file();
}

clib::ref<update_file> upfile_manager::get_file(std::uint32_t id) const
{
    return find(queue_, has_id(id));
}

std::uint32_t upfile_manager::query(std::uint32_t id) const
{
    const clib::ref<update_file> file = get_file(id);
    return file ? file->sent : 0;
}

bool upfile_manager::remove(std::uint32_t id)
{
    if (std::erase_if(reading_, has_id(id)) != 0)
        return true;
    const clib::ref<update_file> file = get_file(id);
    // Has to be asked before the erase, after which the file is no longer the first.
    const bool starts_next = !file || is_first(*file);
    std::erase(queue_, file);
    if (starts_next)
        next_file();
    return file != nullptr;
}

// Sending

bool upfile_manager::next_file()
{
    // A first file that has ended is in its finish event, and the next one starts when that is over.
    for (bool is_first_try = true; !queue_.empty() && !queue_.front()->has_ended; is_first_try = false)
    {
        const clib::ref<update_file> file = queue_.front();
        if (request_update(*file, config_id_, config_text_))
            return is_first_try;
        // retire gives false when the finish event itself changed the front; that change has
        // already requested the new first file, so the loop must not do it again.
        if (!retire(*file, upload_state::failed))
            break;
    }
    return false;
}

bool upfile_manager::res_update(std::uint32_t id, std::uint32_t offset, std::uint32_t error)
{
    const clib::ref<update_file> file = get_file(id);
    if (!file)
        return true;
    // Stored before any event, so that the script's table and query show the new offset even when
    // the answer is an error.
    file->sent = offset;
    if (error != 0)
    {
        finish(*file, upload_state::failed);
    }
    else if (is_first(*file))
    {
        // Comes with every accepted request for the first file, so a displaced file can start more
        // than once. The event may also remove the file, which send_chunk checks.
        script_upfile_start(*file, start_function_);
        send_chunk(*file);
    }
    return true;
}

bool upfile_manager::res_process(std::uint32_t id, std::uint32_t error, std::uint32_t offset)
{
    const clib::ref<update_file> file = get_file(id);
    if (file && error != 0)
        finish(*file, upload_state::failed);
    if (!file || error != 0)
        return true;

    file->sent = offset;
    const bool was_first = is_first(*file); // one that the event makes the first is requested anew instead
    script_upfile_process(*file, process_function_);
    // The second lookup keeps a file that the event cancelled from finishing as well. It then
    // falls through to send_chunk, which does nothing for it.
    if (file->is_finish() && get_file(id))
        finish(*file, upload_state::sound);
    else if (was_first)
        send_chunk(*file);
    return true;
}

/// Nothing for a file that an event has cancelled or displaced.
void upfile_manager::send_chunk(update_file& file)
{
    if (is_first(file) && !request_update_file(file))
        finish(file, upload_state::failed);
}

void upfile_manager::finish(update_file& file, upload_state state)
{
    if (retire(file, state))
        next_file();
}

/// Raises the finish event and drops the file. True when that leaves a new first file, which nobody has requested.
bool upfile_manager::retire(update_file& file, upload_state state)
{
    // Set before the event, so that an upload of the same path from within it makes a new entry,
    // and next_file does not request this one.
    file.has_ended = true;
    file.state = state;
    script_upfile_finish(file, finish_function_);
    // Asked after the event, which may have reordered the queue or removed the file.
    const bool was_first = is_first(file);
    std::erase(queue_, &file);
    return was_first;
}

} // namespace upfile
