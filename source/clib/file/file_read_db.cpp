/*
 * Opens a pack, checks its header and table against the real size of the file, then finds entries
 * by the digest of their name. load has to succeed before entries can be found. Pages are created
 * on request under the pack's mutex, but each is mapped under a mutex of its own, so mapping one
 * page doesn't hold up the others.
 */
#include "clib/file/file_read_db.h"

#include "clib/file/file_chunk.h"
#include "clib/file/file_util.h"
#include "clib/io/memory_stream.h"

#include <algorithm>

namespace clib
{

using file_util::gfile_map;
using file_util::gmap_region;

file_page::file_page(gfile_map* file, std::size_t index, std::size_t length)
    : file_(file), index_(index), length_(length)
{
}

const std::uint8_t* file_page::get_data(std::size_t position)
{
    const std::scoped_lock lock{mutex_};
    // A mapping that failed is tried again on the next call; one that worked is reused.
    if (!region_ || !region_->get_address())
        region_ = make_ref<gmap_region>(file_.get(), std::uint64_t{index_} * gfile_map::get_page_size(), length_);
    return region_->get_data(position);
}

bool file_read_db::load(std::string_view name)
{
    // For a name that exists only in a pack the real path is empty, so a pack can't be opened from
    // inside another.
    const auto file = make_ref<gfile_map>(file_util::locate(name).real_path);
    if (!file->load())
        return false;

    name_ = name;
    // Comes after the new file has opened, so a name that can't be opened leaves the current
    // content in place. A failure further down leaves the pack empty.
    dispose();
    file_ = file;
    file_size_ = file->get_file_size();
    // Rounds up so that a partial last page counts: with pages of 4096 bytes, a file of 10000
    // gives 14095 / 4096 = 3.
    pages_.resize((file_size_ + gfile_map::get_page_size() - 1) / gfile_map::get_page_size());
    // The order matters, as the table is found through the header.
    if (read_header() && read_table())
        return true;
    dispose();
    return false;
}

bool file_read_db::read_header()
{
    // A file shorter than a page is mapped only up to its end.
    const ref<gmap_region> front = get_map_region(0, std::min<std::uint64_t>(file_size_, gfile_map::get_page_size()));
    return front && front->bytes().size() >= file_db_header{}.get_header_size() && header_.unserial(front->bytes());
}

bool file_read_db::read_table()
{
    if (!holds(header_.table_offset, header_.table_size))
        return false;
    // Cuts the count to the whole records that fit the table. Their total size then can't exceed
    // the range checked above.
    header_.entry_count = std::min(header_.entry_count, header_.table_size / file_des::stored_size);
    // A pack without entries is valid, and returns before a mapping of zero bytes is tried.
    if (header_.entry_count == 0)
        return true;
    const ref<gmap_region> table = get_map_region(header_.table_offset, header_.entry_count * file_des::stored_size);
    if (!table)
        return false;

    simem_stream stream{table->bytes()};
    entries_.reserve(header_.entry_count);
    for (file_des entry; entry.serial(stream);)
    {
        // The last record of a key decides: a valid one replaces those before it, and one that
        // reaches outside the file removes them.
        if (holds(entry.offset, entry.size))
            entries_.insert_or_assign(entry.key, entry);
        else
            entries_.erase(entry.key);
    }
    return true;
}

bool file_read_db::holds(std::uint64_t offset, std::uint64_t size) const
{
    // Subtracting avoids the overflow that offset + size could have. In a file of 1000 bytes,
    // offset 900 with size 200 fails, as only 100 are left.
    return offset <= file_size_ && size <= file_size_ - offset;
}

void file_read_db::dispose()
{
    // Drops only the pack's own references. Pages that a chunk still holds keep their file and
    // mapping.
    entries_.clear();
    pages_.clear();
    file_.reset();
    file_size_ = 0;
    header_ = {};
}

ref<file_chunk_wrap> file_read_db::get_chunk_wrap(std::string_view name)
{
    return get_chunk_wrap(math::name_digest(name));
}

ref<file_chunk_wrap> file_read_db::get_chunk_wrap(const math::md5long& key)
{
    file_des entry;
    return get_file_des(key, entry) ? make_ref<file_chunk_wrap>(*this, entry) : nullptr;
}

bool file_read_db::get_file_des(std::string_view name, file_des& entry) const
{
    return get_file_des(math::name_digest(name), entry);
}

bool file_read_db::get_file_des(const math::md5long& key, file_des& entry) const
{
    const auto found = entries_.find(key);
    if (found != entries_.end())
        entry = found->second;
    return found != entries_.end();
}

ref<gmap_region> file_read_db::get_map_region(std::uint64_t offset, std::size_t length) const
{
    auto region = make_ref<gmap_region>(file_.get(), offset, length);
    // A region without an address becomes null, so callers have one thing to test.
    return region->get_address() ? region : nullptr;
}

ref<file_page> file_read_db::get_page(std::size_t index)
{
    const std::scoped_lock lock{pages_mutex_};
    if (index >= pages_.size())
        return nullptr;
    if (!pages_[index])
    {
        // The last page may be shorter: page 2 of a 10000-byte file has 10000 - 8192 = 1808 bytes
        // with pages of 4096.
        const std::uint64_t page_size = gfile_map::get_page_size();
        pages_[index] = make_ref<file_page>(file_.get(), index, std::min(page_size, file_size_ - index * page_size));
    }
    return pages_[index];
}

void file_read_db::remove_page(const file_page& page)
{
    const std::scoped_lock lock{pages_mutex_};
    // Compares the page itself as well as its index, so a page left from an earlier load can't
    // push out the current one.
    if (const std::size_t index = page.get_page_index(); index < pages_.size() && pages_[index] == &page)
        pages_[index].reset();
}

} // namespace clib
