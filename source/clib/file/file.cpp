/*
 * Reads and writes one of two sources: a stdio stream, or a view of a pack entry in memory.
 * Opening closes the previous source and picks the new one, so the two are never held together.
 * Bulk and typed calls end in read_bytes and write_bytes, which prefer the stream; the entry can
 * only be read. Wherever the size on disk may have changed, the remembered sizes for the path are
 * dropped.
 */
#include "clib/file/file.h"

#include "clib/file/file_cache.h"

#include <stdio_ext.h>

#include <algorithm>
#include <cstring>

namespace clib
{

bool file::open_ex1(const char* name, const char* mode, open_file_target targets)
{
    close();
    if (!name)
        return false;
    if (mode && *mode)
        mode_ = mode;

    if (mode_.find('w') != string::npos)
        return file_util::mkfiledir(name, false) && open_on_disk(file_util::get_write_path(name));

    // A layer that is shadowed by one not allowed here is unknown to the cache, so each is asked directly.
    const auto exists = [](const string& path) { return file_cache_manager::_fsize(path) != file_util::absent; };
    // The write root comes first, so a saved file hides a resource of the same name. The first
    // layer that has the name settles the result, even if opening it then fails.
    if (string path = file_util::get_write_path(name); (targets & open_file_target_write) && exists(path))
        return open_on_disk(std::move(path));
    if (string path = file_util::get_res_path(name);
        (targets & open_file_target_read) && !file_util::climbs_out(name) && exists(path))
        return open_on_disk(std::move(path));
    if (targets & open_file_target_db)
        pack_entry_ = file_util::file_content::load_from_pack(name);
    unread_entry_ = pack_entry_.bytes();
    return static_cast<bool>(pack_entry_);
}

bool file::open_on_disk(string path)
{
    stream_ = open_stdio(path.c_str(), mode_.c_str());
    path_ = std::move(path);
    writing_ = false;
    // A "w" mode has already emptied or created the file here, so an older size is wrong. path_
    // must be set first.
    forget_size();
    return is_open();
}

void file::forget_size() const
{
    // "rb" has none of these letters and cannot change the size; "rb+" can.
    if (mode_.find_first_of("wa+") != string::npos)
        file_util::clear_cache(path_, true);
}

bool file::close()
{
    // Must come before the reset, since flushing and forgetting the size both need the open
    // stream.
    flush();
    stream_.reset();
    pack_entry_ = {};
    unread_entry_ = {};
    return true;
}

bool file::flush()
{
    if (!stream_)
        return false;
    const bool flushed = std::fflush(stream_.get()) == 0;
    forget_size();
    return flushed;
}

string file::read_string()
{
    string text;
    while (const char character = read_char())
        text += character;
    return text;
}

ref<sbuff> file::read_buff(std::int32_t count)
{
    if (!stream_ && !pack_entry_)
        return nullptr;

    // In pieces, so that the buffer grows with what is there and not with what was asked for.
    constexpr std::size_t piece_size = 16384;
    auto buffer = make_ref<sbuff>();
    std::array<std::uint8_t, piece_size> piece;
    // A count of 40000 is read as 16384, 16384 and 7232 bytes. A count below 1 becomes SIZE_MAX,
    // which leaves it to the break to end the loop.
    for (std::size_t wanted = count < 1 ? SIZE_MAX : count; wanted != 0;)
    {
        const std::size_t got = read_bytes(piece.data(), std::min(wanted, piece.size()));
        if (!buffer->write_bytes(piece.data(), got))
            break;
        wanted -= got;
    }
    return buffer;
}

bool file::write_string(const char* text)
{
    return text && write_bytes(text, std::strlen(text) + 1);
}

bool file::write_buff(const sbuff* buffer)
{
    return buffer && write_bytes(buffer->unread().data(), buffer->avaible());
}

std::size_t file::read_bytes(void* target, std::size_t size)
{
    if (stream_)
    {
        turn_to(false);
        return std::fread(target, 1, size, stream_.get());
    }
    // With 3 bytes left and 8 wanted, 3 are copied and the view becomes empty; a typed read then
    // gives 0, with those 3 bytes consumed.
    size = std::min(size, unread_entry_.size());
    std::copy_n(unread_entry_.data(), size, static_cast<std::uint8_t*>(target));
    unread_entry_ = unread_entry_.subspan(size);
    return size;
}

bool file::write_bytes(const void* source, std::size_t size)
{
    if (!stream_)
        return false;
    turn_to(true);

    // A small write changes the file only when it makes the stream's buffer run over.
    const std::size_t buffered_before = __fpending(stream_.get());
    const bool written = file_util::write_data({static_cast<const std::uint8_t*>(source), size}, stream_.get()) == size;
    // With 4000 bytes pending, a write of 10 that stays buffered leaves 4010 and the cache is
    // kept. Any other count means that bytes may have reached the file.
    if (__fpending(stream_.get()) != buffered_before + size)
        forget_size();
    return written;
}

void file::turn_to(bool writing)
{
    if (std::exchange(writing_, writing) == writing)
        return;
    // Moving by 0 keeps the position but pushes out buffered writes, so the size may change here
    // too.
    std::fseek(stream_.get(), 0, SEEK_CUR);
    forget_size();
}

} // namespace clib
