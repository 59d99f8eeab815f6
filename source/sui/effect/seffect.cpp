/*
 * Steps timed effects on UI objects. `process` is called once a frame and turns the time since its
 * own first call into a progress value, which the subclasses apply in `advance`; those that act
 * only once do so in `finish`. A normal end runs `advance(1)`, then `finish`, then sets the
 * completion flag, while a cancelled effect skips all three.
 */
#include "sui/effect/seffect.h"

#include "clib/math/saturate.h"
#include "sui/widget/script_events.h"
#include "sui/widget/smanager.h"

namespace sui
{
namespace
{

std::int32_t interpolate(std::int32_t from, std::int32_t to, float progress)
{
    // Subtracted in 64 bits, since the distance between two 32-bit values may not fit in 32. From
    // 100 to 200 at 0.25 this gives 100 + 25 = 125.
    const auto distance = static_cast<float>(std::int64_t{to} - from);
    return clib::saturate<std::int32_t>(static_cast<double>(from + clib::saturate<std::int64_t>(distance * progress)));
}

} // namespace

seffect_base::seffect_base(sabstract& target, std::int32_t duration) : target_(&target), duration_(duration) {}

seffect_base::~seffect_base() = default;

bool seffect_base::process()
{
    if (complete_) // cancelled earlier in this frame
        return true;

    const std::uint32_t now = smanager::get_cur_time();
    if (!start_time_)
    {
        start_time_ = now;
        start();
    }

    // The unsigned subtraction survives a wrap of the clock: a start at 4294967290 and a present
    // time of 10 give 16.
    const std::int64_t elapsed = now - *start_time_;
    // A duration of zero or less never gets inside, so there is no division by zero and the effect
    // completes in its first step.
    if (elapsed < duration_)
    {
        advance(static_cast<float>(static_cast<double>(elapsed) / duration_));
        return false;
    }
    // A late frame may overshoot the duration, so the end state is applied explicitly.
    advance(1);
    finish();
    complete_ = true; // only now: what `finish` chains after this effect starts with its other children
    return true;
}

void seffect_alpha::advance(float progress)
{
    target().set_alpha(interpolate(from_, to_, progress));
}

void seffect_move::start()
{
    // Read at the first step and not at construction, so a move chained after another begins where
    // that one ended.
    from_x_ = target().get_x();
    from_y_ = target().get_y();
}

void seffect_move::advance(float progress)
{
    target().set_position(interpolate(from_x_, to_x_, progress), interpolate(from_y_, to_y_, progress));
}

void seffect_scale::advance(float progress)
{
    target().set_scale((to_.x - from_.x) * progress + from_.x, (to_.y - from_.y) * progress + from_.y);
}

void seffect_show::finish()
{
    // Placed first, so that `show` already finds the target at its new position.
    if (position_)
        target().set_position(position_->first, position_->second);
    target().show();
}

void seffect_hide::finish()
{
    target().hide();
}

void seffect_execute::finish()
{
    script_execute(target(), function_);
}

} // namespace sui
