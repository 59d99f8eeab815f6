/*
 * Makes handles and works off the queue of lazy loads from the front, within a time budget for
 * each `update`. Each queued handle keeps an iterator to its entry, so it can leave without a
 * search. `pending_` falls as soon as the load was tried, while the entry stays until its last
 * listener is told; the code that tells them relies on this difference.
 */
#include "sui/texture/stexture_manager.h"

#include "sui/texture/bitmap_util.h"
#include "sui/texture/work_budget.h"

#include <algorithm>

namespace sui
{

stexture_manager& stexture_manager::get_instance()
{
    static auto& instance = *new stexture_manager; // never destroyed: other statics drop textures as they go
    return instance;
}

clib::ref<stexture> stexture_manager::load_texture(std::string_view path)
{
    if (path.empty())
        return nullptr;
    const auto texture = clib::make_ref<stexture>();
    return texture->init_texture(path, true) ? texture : nullptr;
}

clib::ref<stexture> stexture_manager::load_texture_ex(clib::byte_span bytes, stexture_type type, std::string_view path,
                                                      std::int64_t offset)
{
    if (bytes.empty())
        return nullptr;
    const auto texture = clib::make_ref<stexture>();
    return texture->init_texture_ex(bytes, type, path, offset, true) ? texture : nullptr;
}

clib::ref<stexture> stexture_manager::load_texture_by_base(std::string_view path)
{
    const auto texture = clib::make_ref<stexture>();
    return texture->init_texture_by_base(path) ? texture : nullptr;
}

void stexture_manager::add_lazy_object(stexture* texture, engine::reload_record position)
{
    if (!texture)
        return;
    // Queuing a handle again drops its earlier load along with the listeners of that load, and
    // puts it at the end.
    remove_lazy_object(texture);
    texture->pending_ = true;
    texture->queue_entry_ = queue_.insert(queue_.end(), {texture, std::move(position), {}});
}

void stexture_manager::remove_lazy_object(stexture* texture)
{
    if (!texture || !texture->queue_entry_)
        return;
    // The handle's iterator is emptied in the same step, since erasing the entry makes it invalid.
    queue_.erase(*std::exchange(texture->queue_entry_, std::nullopt));
    texture->pending_ = false;
}

void stexture_manager::add_lazy_loaded_listener(stexture* texture, stexture_load_listener* listener)
{
    // A pending handle has an entry, so the iterator can be followed. Once the listeners are being
    // told, nobody can join them.
    if (texture && texture->pending_ && listener)
        (*texture->queue_entry_)->listeners.push_back(listener);
}

void stexture_manager::remove_lazy_loaded_listener(stexture* texture, stexture_load_listener* listener)
{
    if (!texture || !texture->queue_entry_)
        return;
    auto& listeners = (*texture->queue_entry_)->listeners;
    // Takes out one occurrence only.
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end())
        listeners.erase(found);
}

void stexture_manager::update()
{
    const work_budget budget{work_time_};
    while (!queue_.empty())
    {
        load_first();
        if (budget.is_spent())
            return;
    }
}

void stexture_manager::load_first()
{
    // The queue owns nothing, and a listener may drop the last outside reference, so this one
    // keeps the handle alive to the end.
    const clib::ref<stexture> texture = queue_.front().texture;
    if (bitmap_info info; bitmap_util::load_by_record(queue_.front().position, info))
        texture->upload(info);
    // Lowered before anyone is told: if it is up again after a call, a listener has queued a new
    // load, and the loop must leave that entry for its own turn.
    texture->pending_ = false;

    // One at a time, and asking afresh: a listener may remove another, or queue the texture again.
    while (texture->queue_entry_ && !texture->pending_)
    {
        auto& listeners = (*texture->queue_entry_)->listeners;
        if (listeners.empty())
            return remove_lazy_object(texture.get());
        stexture_load_listener* const listener = listeners.front();
        // Taken off before the call, because the listener may remove the entry, and this list with
        // it.
        listeners.pop_front();
        listener->stexture_loaded(texture.get());
    }
}

} // namespace sui
