/*
 * Turns a name or path into a span of bytes plus a holder that keeps them alive. load asks locate
 * for the layer, then goes either to the pack or to a mapping of the real path. A file found in a
 * root but not readable gives an empty result, without a second try in the pack.
 */
#include "clib/file/file_content.h"

#include "clib/data/sio_buffers.h"
#include "clib/file/file_chunk.h"
#include "clib/file/file_db_manager.h"

namespace clib::file_util
{

file_content file_content::load(std::string_view name)
{
    const file_location found = locate(name);
    if (!found)
        return {};
    if (found.layer == file_layer::pack)
        return load_from_pack(name);
    file_content content = load_path(found.real_path);
    // load_path knows only a path, so the layer that locate found is filled in here.
    if (content)
        content.layer_ = found.layer;
    return content;
}

file_content file_content::load_path(std::string_view path)
{
    const auto file = make_ref<gfile_map>(path);
    if (!file->load())
        return {};
    const std::uint64_t size = file->get_file_size();
    const auto region = make_ref<gmap_region>(file.get(), 0, size);
    // An empty file passes, as 0 equals 0, and still counts as read because the holder is set
    // below.
    if (region->bytes().size() != size)
        return {};

    file_content content;
    content.holder_ = region;
    content.bytes_ = region->bytes();
    content.real_path_ = path;
    return content;
}

file_content file_content::load_from_pack(std::string_view name)
{
    const ref<file_read_db> pack = file_db_manager::get_instance().find(file_db_manager::resource_pack_name);
    const ref<file_chunk_wrap> entry = pack ? pack->get_chunk_wrap(name) : nullptr;
    if (!entry)
        return {};

    file_content content;
    content.layer_ = file_layer::pack;
    const std::size_t size = entry->get_file_size();
    if (size == 0 || entry->in_one_page())
    {
        std::size_t usable = 0;
        const std::uint8_t* start = entry->get_data_ref(0, size, usable);
        // The handle holds the page, and so the mapping that the span points into.
        content.holder_ = entry;
        content.bytes_ = {start, usable};
    }
    else if (size <= gfile_map::get_page_size())
    {
        // Joining the two halves costs far less than a mapping of its own.
        const auto joined = sio_bytearray::create(size);
        content.holder_ = joined;
        // The count that was really copied becomes the length of the span, so a short copy fails
        // the check at the end.
        content.bytes_ = {joined->get_data(), entry->get_data(0, {joined->get_data(), size})};
    }
    else if (const ref<gmap_region> region = pack->get_map_region(entry->get_file_des().offset, size))
    {
        content.holder_ = region;
        content.bytes_ = region->bytes();
    }
    // Judges all the ways above at once: a null address comes with 0 usable bytes, and a failed
    // mapping leaves the span empty, so neither matches a size above 0.
    return content.bytes_.size() == size ? content : file_content{};
}

} // namespace clib::file_util
