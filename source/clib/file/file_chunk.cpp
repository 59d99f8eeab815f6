/*
 * Serves byte ranges of one pack entry out of mapped pages. An offset in the entry becomes a page
 * index and a position in that page. The chunk keeps a reference to each page it fetches, in a
 * list sorted by index under its own mutex, and drops them in dispose.
 */
#include "clib/file/file_chunk.h"

#include <algorithm>

namespace clib
{

using file_util::gfile_map;

file_page* file_chunk::get_page(std::size_t index)
{
    const std::scoped_lock lock{mutex_};
    // The lower bound doubles as the insertion point, so the list stays sorted and holds a page
    // once.
    const auto place = std::ranges::lower_bound(pages_, index, {}, &file_page::get_page_index);
    if (place != pages_.end() && (*place)->get_page_index() == index)
        return place->get();
    ref<file_page> page = pack_.get_page(index);
    return page ? pages_.insert(place, std::move(page))->get() : nullptr;
}

const std::uint8_t* file_chunk::get_data_ref(std::uint64_t offset, std::size_t length, std::size_t& usable)
{
    usable = 0;
    if (offset > entry_.size)
        return nullptr;
    const std::size_t page_size = gfile_map::get_page_size();
    const std::uint64_t position = entry_.offset + offset;
    file_page* page = get_page(position / page_size);
    const std::uint8_t* start = page ? page->get_data(position % page_size) : nullptr;
    // With pages of 4096 bytes, 200 bytes that start at position 4000 give 96 here; get_data
    // fetches the other 104 in its next round.
    if (start)
        usable = std::min<std::uint64_t>({length, entry_.size - offset, page_size - position % page_size});
    return start;
}

std::size_t file_chunk::get_data(std::uint64_t offset, std::span<std::uint8_t> buffer)
{
    std::size_t copied = 0;
    // The first value of piece only lets the loop start. A page that can't be mapped, or the end
    // of the entry, sets it to 0 and ends the copy early.
    for (std::size_t piece = 1; piece != 0 && copied < buffer.size(); copied += piece)
    {
        const std::uint8_t* source = get_data_ref(offset + copied, buffer.size() - copied, piece);
        std::copy_n(source, piece, buffer.data() + copied);
    }
    return copied;
}

void file_chunk::dispose()
{
    const std::scoped_lock lock{mutex_};
    pages_.clear();
}

bool file_chunk_wrap::in_one_page(std::uint64_t offset, std::uint64_t length) const
{
    const std::size_t page_size = gfile_map::get_page_size();
    // The comparison is strict: 96 bytes from position 4000 of a 4096-byte page fill it exactly
    // and give false.
    return offset <= entry_.size &&
           std::min(length, entry_.size - offset) < page_size - (entry_.offset + offset) % page_size;
}

} // namespace clib
