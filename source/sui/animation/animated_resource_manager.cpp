/*
 * Gives each path one shared resource, with `find_or_read` as the common way in for `load` and
 * `load_async`. Tables are read on the spot; textures are made at once in `load`, or arrive
 * through `pending_` and `create_texture_complete` in `load_async`. Click bitmaps are parsed in a
 * task of their own. `update` settles loads whose texture task was refused, then sweeps the cache
 * by the use counts that `resource_use` keeps.
 */
#include "sui/animation/animated_resource_manager.h"

#include "sui/texture/file_header_util.h"
#include "sui/texture/texture_factory.h"

namespace sui
{
namespace
{

using clib::file_util::file_content;
using clib::file_util::file_type;

constexpr std::uint64_t sweep_interval_ms = 500;

clib::vector<texture_parm> sources_of(const animated_resource_data& data)
{
    clib::vector<texture_parm> sources;
    for (const animated_resource_item& image : data.get_resource().images)
    {
        // An image without bytes still gets an entry, so that positions in this list stay those of
        // the image table.
        const bitmap_type type = image.size == 0 ? bitmap_type::none : bitmap_type{image.bitmap_type};
        sources.push_back({data.get_path(), image.offset, image.size, type, file_type::animation});
    }
    return sources;
}

} // namespace

animated_resource_manager& animated_resource_manager::get_instance()
{
    static auto* const instance = new animated_resource_manager;
    return *instance;
}

file_content animated_resource_manager::ani_res_create_paddr(std::string_view path, file_type type)
{
    const clib::file_util::file_location found = clib::file_util::locate(path);
    if (!found || (!found.real_path.empty() && !file_header_util::check_and_remove(found.real_path, type)))
        return {};
    return file_content::load(path);
}

animated_resource_data* animated_resource_manager::load(std::string_view path, std::int32_t keep_time)
{
    // Those who wait for the same file are still told when their own task is done.
    animated_resource_data* const data = find_or_read(path, keep_time);
    if (data && !data->is_ready())
        data->set_textures(texture_factory::parse_texture(sources_of(*data)));
    return data;
}

animated_resource_data* animated_resource_manager::load_async(std::string_view path, ani_callback_info requester,
                                                              std::int32_t keep_time)
{
    animated_resource_data* const data = find_or_read(path, keep_time);
    if (!data)
        return nullptr;

    if (!data->is_ready())
    {
        pending_load& pending = add_texture_create_task(*data);
        if (requester.callback)
            pending.requesters.push_back(std::move(requester));
    }
    else if (requester.callback)
    {
        // The callback may sweep or clear the cache, and this use keeps the resource alive until
        // it returns.
        const resource_use during_the_call{*data};
        requester.callback(*data);
    }
    return data;
}

animated_resource_data* animated_resource_manager::find_or_read(std::string_view path, std::int32_t keep_time)
{
    auto cached = cache_.find(path);
    if (cached == cache_.end())
    {
        const file_content file = path.empty() ? file_content{} : ani_res_create_paddr(path, file_type::animation);
        if (!file)
            return nullptr;

        clib::byte_span click_section;
        // `click_section` points into the bytes of `file`, so it has to be used before this block
        // ends.
        std::optional<animated_resource> tables = animated_resource::read(file.bytes(), click_section);
        if (!tables)
        {
            clib::file_util::fremove(path, false); // a damaged download, which can now be fetched again
            return nullptr;
        }
        cached =
            cache_.emplace(path, clib::make_ref<animated_resource_data>(path, std::move(*tables), keep_time_)).first;
        create_async_parse_click_bit_bitmap(*cached->second, click_section);
    }

    // This reaches resources that were cached before, too: one kept for 10000 takes on 3000 when
    // asked for with 3000, and -1 leaves it as it is.
    if (keep_time >= 0)
        cached->second->keep_time_ = keep_time;
    return cached->second.get();
}

animated_resource_manager::pending_load&
animated_resource_manager::add_texture_create_task(animated_resource_data& data)
{
    // One texture task serves all who ask for a path while it is pending; later requesters join
    // the entry.
    const auto [entry, is_new] = pending_.try_emplace(data.get_path());
    if (is_new)
    {
        entry->second.data = resource_use{data};
        // The path is captured rather than the entry, which `clear` may have removed by the time
        // the textures come.
        const auto on_textures = [this, path = data.get_path()](std::int32_t, const texture_list& textures)
        { create_texture_complete(path, textures); };
        // A refused task is settled in the next `update`. Completing it here would erase the entry
        // whose reference is about to be returned, before the requester has joined it.
        if (!texture_factory::get_instance().add_task({data.get_pid(), sources_of(data), on_textures}))
            pending_without_textures_.push_back(data.get_path());
    }
    return entry->second;
}

void animated_resource_manager::create_texture_complete(const clib::string& path, const texture_list& textures)
{
    const auto entry = pending_.find(path);
    if (entry == pending_.end())
        return;
    auto& [data, requesters] = entry->second;
    // `load` may have made the textures in the meantime. Setting them again would count them
    // twice.
    if (!data->is_ready())
        data->set_textures(textures);

    // One at a time, and still listed: a callback may call off the requests behind it.
    while (!requesters.empty())
    {
        const ani_callback_info requester = std::move(requesters.front());
        requesters.pop_front();
        requester.callback(*data.get());
    }
    pending_.erase(entry);
}

void animated_resource_manager::create_async_parse_click_bit_bitmap(animated_resource_data& data,
                                                                    clib::byte_span section)
{
    if (section.empty())
        return;

    // Carries the result from the first function to the second, so that the parsing itself does
    // not touch the resource.
    const auto parsed = std::make_shared<std::optional<click_bitmap_data>>();
    clib::task_manager::get_instance().add(
        [parsed, bytes = clib::byte_vector{section.begin(), section.end()}](clib::call*)
        {
            *parsed = click_bitmap_data::parse_click_bit_bitmap(bytes);
            return true;
        },
        [parsed, owner = clib::ref<animated_resource_data>{&data}](clib::call*)
        {
            owner->click_data_ = std::move(*parsed);
            return true;
        });
}

void animated_resource_manager::clear_ready_sign(const void* sign)
{
    // The load itself goes on without its requesters, and the resource still becomes ready.
    for (auto& [path, pending] : pending_)
        pending.requesters.remove_if([sign](const ani_callback_info& requester) { return requester.sign == sign; });
}

void animated_resource_manager::update(std::uint64_t now)
{
    // The list is taken out first, so a path that a callback adds waits for the next update
    // instead of disturbing this loop.
    for (const clib::string& path : std::exchange(pending_without_textures_, {}))
        create_texture_complete(path, {});

    if (now - last_sweep_ < sweep_interval_ms)
        return;
    last_sweep_ = now;
    if (!lazy_release_)
        return del_unused_res();

    // Ageing starts at the first sweep that finds no use, not at the moment the use ended. With a
    // keep time of 10000, a resource first found idle at 1500 goes in the first sweep at or after
    // 11500. Pending loads hold a use and so stay.
    std::erase_if(cache_,
                  [now](const auto& entry)
                  {
                      animated_resource_data& data = *entry.second;
                      if (data.uses_ > 0)
                          return false;
                      if (data.idle_since_)
                          return now >= *data.idle_since_ + data.keep_time_;
                      data.idle_since_ = now;
                      return false;
                  });
}

void animated_resource_manager::del_unused_res()
{
    std::erase_if(cache_, [](const auto& entry) { return entry.second->uses_ == 0; });
}

void animated_resource_manager::clear()
{
    pending_.clear();
    pending_without_textures_.clear();
    cache_.clear();
}

} // namespace sui
