/*
 * Stores an object's position and turns its timed changes into effects on a manager of its own.
 * Each effect method builds one effect on this object, adds it behind the one named by `after` and
 * hands back the id that the manager gave it. Passing that id as the next call's `after` chains
 * steps, such as a move followed by a hide.
 */
#include "sui/widget/sabstract.h"

#include "sui/effect/seffect_manager.h"

namespace sui
{

sabstract::sabstract() = default;
sabstract::~sabstract() = default;

void sabstract::set_position(std::int32_t x, std::int32_t y)
{
    x_ = x;
    y_ = y;
}

std::int32_t sabstract::move_to(std::int32_t after, std::int32_t x, std::int32_t y, std::int32_t duration)
{
    return effects().add(after, clib::make_ref<seffect_move>(*this, x, y, duration));
}

std::int32_t sabstract::show(std::int32_t after, std::int32_t x, std::int32_t y, std::int32_t delay)
{
    return effects().add(after, clib::make_ref<seffect_show>(*this, x, y, delay));
}

std::int32_t sabstract::show(std::int32_t after, std::int32_t delay)
{
    return effects().add(after, clib::make_ref<seffect_show>(*this, delay));
}

std::int32_t sabstract::hide(std::int32_t after, std::int32_t delay)
{
    return effects().add(after, clib::make_ref<seffect_hide>(*this, delay));
}

std::int32_t sabstract::alpha(std::int32_t after, std::int32_t from, std::int32_t to, std::int32_t duration)
{
    return effects().add(after, clib::make_ref<seffect_alpha>(*this, from, to, duration));
}

std::int32_t sabstract::pause(std::int32_t after, std::int32_t duration)
{
    return effects().add(after, clib::make_ref<seffect_pause>(*this, duration));
}

std::int32_t sabstract::scale(std::int32_t after, float from_x, float from_y, float to_x, float to_y,
                              std::int32_t duration)
{
    return effects().add(after,
                         clib::make_ref<seffect_scale>(*this, spoint{from_x, from_y}, spoint{to_x, to_y}, duration));
}

std::int32_t sabstract::execute(std::int32_t after, std::string_view function, std::int32_t delay)
{
    return effects().add(after, clib::make_ref<seffect_execute>(*this, function, delay));
}

void sabstract::start_effect()
{
    // Unlike clearing and cancelling, starting and stopping make the manager when there is none
    // yet.
    effects().start_effect();
}

void sabstract::stop_effect()
{
    effects().stop_effect();
}

void sabstract::clear_effect()
{
    // No manager means no effect was ever added, so there is nothing to clear and none is made.
    if (effects_)
        effects_->clear_effect();
}

void sabstract::cancel_effect(std::int32_t id)
{
    if (effects_)
        effects_->cancel(id);
}

seffect_manager& sabstract::effects()
{
    // Later calls get the same manager, so `after` can name an effect from an earlier call.
    if (!effects_)
        effects_ = clib::make_ref<seffect_manager>();
    return *effects_;
}

} // namespace sui
