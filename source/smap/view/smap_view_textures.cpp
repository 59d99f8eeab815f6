// How the view gets its images decoded.
#include "clib/file/file_util.h"
#include "smap/view/smap_view.h"
#include "sui/texture/texture_counters.h"

namespace smap
{

namespace files = clib::file_util;

void smap_view::image_request::add(std::size_t slot, std::optional<sui::texture_parm> source)
{
    if (!source)
        return;
    // `sources[i]` belongs to `slots[i]`, so both grow together. A cell with floor and night
    // images but no mask gets the slots 0 and 2.
    sources.push_back(std::move(*source));
    slots.push_back(slot);
}

std::optional<sui::texture_parm> smap_view::embedded_source(const smap_image_block& block, std::size_t index) const
{
    const smap_index_data* entry = find_at(block.embedded, index);
    if (!entry)
        return std::nullopt;
    // The entry's offset counts from the start of its section, so the sum is a position in the map
    // file.
    return sui::texture_parm{map_->path, block.section_offset + entry->offset, entry->length,
                             sui::bitmap_type{block.bitmap_type}, files::file_type::map};
}

std::optional<sui::texture_parm> smap_view::file_source(const smap_image_block& block, const clib::string& path)
{
    const clib::string stored = files::find_stored_name(path);
    const files::file_location found = stored.empty() ? files::file_location{} : files::locate(stored);
    if (!found)
        return std::nullopt;
    constexpr std::uint32_t header = files::file_header::stored_size;
    // The image follows the header. A file shorter than that gives 0, where a bare cast would
    // wrap, and a huge one is capped to what 32 bits hold.
    const auto size = static_cast<std::uint32_t>(std::clamp<std::int64_t>(found.size - header, 0, UINT32_MAX));
    return sui::texture_parm{stored, header, size, sui::bitmap_type{block.bitmap_type}, files::file_type::any};
}

/// `on_done` gets the textures by slot: nothing where there was no source, and null where one failed. It is not called
/// if the map has changed or been let go by then. False for a request without sources.
bool smap_view::decode(image_request request, std::function<void(const slotted_textures&)> on_done)
{
    // The callback holds a reference, so the view lives as long as the task keeps it, and a copy
    // of `uname_` to compare at delivery.
    auto deliver = [view = clib::ref<smap_view>{this}, uname = uname_, slots = std::move(request.slots),
                    on_done = std::move(on_done)](std::int32_t, const sui::texture_list& textures)
    {
        if (view->uname_ != uname || !view->map_)
            return;
        // The size comes from the last slot, which therefore must be the largest. Slots 0 and 2
        // give three places, with nothing in the middle one.
        slotted_textures slotted(slots.back() + 1);
        for (std::size_t index = 0; index < slots.size(); ++index)
            slotted[slots[index]] = textures[index];
        on_done(slotted);
    };
    return sui::texture_factory::get_instance().add_task(
        {0, std::move(request.sources), std::move(deliver), requests_.get()});
}

clib::ref<sui::stexture> smap_view::count_in(clib::ref<engine::texture> texture)
{
    ++sui::g_map_tex_count;
    // `count_out` subtracts the same estimate, so a handle counted in must be counted out once to
    // bring the totals back.
    sui::g_map_tex_size += sui::estimate_texture_bytes(*texture);
    auto handle = clib::make_ref<sui::stexture>();
    handle->set_prototype(std::move(texture));
    return handle;
}

void smap_view::count_out(const sui::stexture& texture)
{
    --sui::g_map_tex_count;
    sui::g_map_tex_size -= sui::estimate_texture_bytes(*texture.get_prototype());
}

} // namespace smap
