/*
 * Updates the listed objects each frame. Joins and leaves wait in `changes_` and are applied
 * before and after the pass, not during it.
 */
#include "sui/widget/update_list.h"

namespace sui
{

void update_list::update(std::uint32_t frame_time)
{
    apply_changes();
    for (const clib::ref<sui_object>& object : objects_)
        object->update(frame_time);
    apply_changes();
}

void update_list::clear()
{
    for (const clib::ref<sui_object>& object : std::exchange(objects_, {}))
        object->update_slot_ = 0;
    while (!changes_.empty()) // an object that dies here stops its children, which asks for more changes
        std::exchange(changes_, {}).clear();
}

void update_list::apply_changes()
{
    if (changes_.empty())
        return;

    // Taken out first, so that requests made while objects are released land in a fresh queue.
    const clib::vector<change> changes = std::exchange(changes_, {});
    for (const auto& [object, listed] : changes)
    {
        std::uint32_t& slot = object->update_slot_;
        // The slot makes repeated requests harmless.
        if (listed && slot == 0)
        {
            objects_.push_back(object);
            slot = static_cast<std::uint32_t>(objects_.size());
        }
        else if (!listed && slot != 0)
            objects_[std::exchange(slot, 0) - 1].reset();
    }

    // Leavers were only blanked, since slots are indices; after closing the gaps, slot 3 may
    // become 2.
    std::erase(objects_, nullptr);
    std::uint32_t slot = 0;
    for (const clib::ref<sui_object>& object : objects_)
        object->update_slot_ = ++slot;
}

} // namespace sui
