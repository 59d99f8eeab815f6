#include "sui/effect/seffect_manager.h"

#include "sui/widget/smanager.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace sui
{
namespace
{

/// The managers that have effects. None of them can die, since its effects hold its owner.
std::unordered_set<seffect_manager*>& busy_managers()
{
    static auto& managers = *new std::unordered_set<seffect_manager*>;
    return managers;
}

} // namespace

std::int32_t seffect_manager::add(std::int32_t after, clib::ref<seffect_base> effect)
{
    if (seffect_base* earlier = get_child(after); earlier && !earlier->is_complete())
        earlier->add_child(*effect);
    else
    {
        active_.push_back(effect.get());
        set_registered(true);
    }
    busy_managers().insert(this);
    return all_.emplace_back(std::move(effect))->get_pid();
}

seffect_base* seffect_manager::get_child(std::int32_t id) const
{
    // Ids grow with time, so the list is sorted by them.
    const auto found = std::ranges::lower_bound(all_, id, {}, &seffect_base::get_pid);
    return found != all_.end() && (*found)->get_pid() == id ? found->get() : nullptr;
}

void seffect_manager::cancel(std::int32_t id)
{
    if (const auto running = std::ranges::find(active_, id, &seffect_base::get_pid); running != active_.end())
        (*running)->cancel();
}

void seffect_manager::start_effect()
{
    running_ = true;
    if (!active_.empty())
        set_registered(true);
}

void seffect_manager::stop_effect()
{
    running_ = false;
    set_registered(false);
}

void seffect_manager::clear_effect()
{
    const clib::ref<seffect_manager> self{this}; // the effects may be all that holds its owner
    set_registered(false);
    busy_managers().erase(this);
    ++clearings_;
    active_.clear();
    all_.clear();
}

void seffect_manager::clear_all_effects()
{
    while (!busy_managers().empty())
        (*busy_managers().begin())->clear_effect();
}

void seffect_manager::update(std::uint32_t)
{
    pre_process();
    if (!running_)
        return;
    if (active_.empty())
        set_registered(false);

    // What a Lua function adds during the walk takes its first step in the next frame.
    const std::uint32_t clearings = clearings_;
    for (std::size_t index = 0, count = active_.size(); index < count && clearings == clearings_; ++index)
    {
        const clib::ref<seffect_base> effect = active_[index]; // its Lua function may clear the lists
        effect->process();
    }
}

/// Replaces the effects that completed in the last frame by those that waited for them.
void seffect_manager::pre_process()
{
    if (std::ranges::none_of(active_, &seffect_base::is_complete))
        return;

    for (const seffect_base* effect : clib::snapshot(active_))
    {
        if (effect->is_complete())
            active_.insert(active_.end(), effect->get_children().begin(), effect->get_children().end());
    }
    std::erase_if(active_, std::mem_fn(&seffect_base::is_complete));
    std::erase_if(all_, std::mem_fn(&seffect_base::is_complete));
    if (all_.empty())
        busy_managers().erase(this);
}

void seffect_manager::set_registered(bool registered)
{
    if (std::exchange(registered_, registered) == registered)
        return;
    if (registered)
        smanager::get_instance().add_update(this);
    else
        smanager::get_instance().remove_update(this);
}

} // namespace sui
