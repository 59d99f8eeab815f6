/*
 * Draws a bar by clipping its frame to the filled share of the width, then visits the track at the
 * point where the fill ends. `value_` is written in change_value() and set_min_max() alone, which
 * keep it between `min_` and `max_`. The track is a child taken in with adopt() and let go with
 * disown(), and it starts and stops along with the bar.
 */
#include "sui/widget/sprogress.h"

#include "clib/math/saturate.h"
#include "engine/render/scissor_scope.h"
#include "sui/data/container_records.h"
#include "sui/data/painters.h"
#include "sui/widget/local_space.h"
#include "sui/widget/sbase_factory.h"

#include <algorithm>
#include <cmath>

namespace sui
{

void sprogress::apply_record(const sdata& record)
{
    scomponent::apply_record(record);
    const auto& bar = static_cast<const sdata_process&>(record);
    set_offset(bar.track_offset_x, bar.track_offset_y);
    if (const clib::ref<sbase> track = sbase_factory::create_sbase(bar.track.get()))
        set_track(track.get());
}

void sprogress::apply_painter(const spainter& painter)
{
    scomponent::apply_painter(painter);
    const auto& bar = static_cast<const spainter_progress&>(painter);
    set_min_max(bar.minimum, bar.maximum);
}

void sprogress::change_value(std::int32_t value)
{
    // std::clamp needs its bounds in order, which set_min_max() sees to by sorting them.
    value_ = std::clamp(value, min_, max_);
}

void sprogress::add_value(std::int32_t delta)
{
    // The sum is made in double, so a large delta ends at a bound of the range instead of wrapping
    // around.
    change_value(clib::saturate<std::int32_t>(static_cast<double>(value_) + delta));
}

void sprogress::set_min_max(std::int32_t first, std::int32_t second)
{
    value_ = min_ = std::min(first, second);
    max_ = std::max(first, second);
}

void sprogress::set_track(sbase* track)
{
    const clib::ref<sbase> incoming{track}; // it may be the old track
    if (incoming && !can_hold(*incoming))
        return;
    clear_track();
    if (incoming)
        track_ = adopt(*incoming);
}

void sprogress::clear_track()
{
    if (track_)
        disown(*track_);
    track_ = {};
}

void sprogress::set_offset(std::int32_t x, std::int32_t y)
{
    track_offset_x_ = x;
    track_offset_y_ = y;
}

void sprogress::move_track(double x)
{
    track_->set_position(clib::saturate<std::int32_t>(x), track_offset_y_);
}

bool sprogress::start_run()
{
    const bool started = scomponent::start_run();
    if (track_)
        track_->start_run();
    return started;
}

bool sprogress::stop_run()
{
    scomponent::stop_run();
    if (track_)
        track_->stop_run();
    return true;
}

void sprogress::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    place(pass);
    const local_space space{*this};
    const draw_pass children = child_pass(pass);

    // A value of 33 in 0 to 100 on a width of 50 fills 16.5. The clip takes 16 of it, times the
    // scale, while the track is placed from the uncut 16.5.
    const double filled = get_filled(get_width());
    const float fill_width = static_cast<float>(std::trunc(filled)) * children.scale_x;
    if (const engine::scissor_scope clip{{children.x, children.y, fill_width, get_box().height}})
        frame_visit(children);

    // An empty range has no share to show, so the track is not drawn at all.
    if (track_ && min_ != max_)
    {
        move_track(filled + track_offset_x_);
        get_track()->visit(children);
    }
}

} // namespace sui
