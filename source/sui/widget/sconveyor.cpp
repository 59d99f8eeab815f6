/*
 * Runs a strip of widgets through a clipped box at a speed measured against the UI clock. While it
 * is drawn, the conveyor turns the time since start_time_ into an x for the strip in view_; the
 * model's function gives that x and decides when a pass is over. Ending a pass counts down the
 * items, drops the spent ones and tells the script once the strip is empty. Setting start_time_ to
 * not_started makes the next visit that gets as far as the clock begin a new pass.
 */
#include "sui/widget/sconveyor.h"

#include "clib/math/saturate.h"
#include "engine/render/scissor_scope.h"
#include "sui/data/records.h"
#include "sui/widget/child_walk.h"
#include "sui/widget/local_space.h"
#include "sui/widget/script_events.h"
#include "sui/widget/smanager.h"

#include <cmath>

namespace sui
{

bool sconveyor_view::add(sbase& widget, std::int32_t gap, std::int32_t passes)
{
    child_ref held = adopt(widget);
    if (!held)
        return false;
    items_.push_back({std::move(held), gap, passes});
    update_item_position();
    return true;
}

bool sconveyor_view::remove(sbase* widget)
{
    // Erasing the item gives up the strip's reference, so this one keeps the widget alive for
    // disown.
    const clib::ref<sbase> leaving{widget};
    if (!erase_first(items_, widget))
        return false;
    disown(*leaving);
    update_item_position();
    return true;
}

void sconveyor_view::count_pass()
{
    for (convey_item& item : items_)
    {
        // Negative counts fail the first test and stay as they are. With 2 passes, the first call
        // leaves 1 and the second reaches 0, which disowns the widget here and erases the item
        // below.
        if (item.passes > 0 && --item.passes == 0)
            disown(*item.widget);
    }
    std::erase_if(items_, [](const convey_item& item) { return item.passes == 0; });
    update_item_position();
}

// Lays the items from left to right and keeps their y. Widths 100 and 50 with a gap of 20 before
// the second give x 0 and 120, and a total of 170.
void sconveyor_view::update_item_position()
{
    total_width_ = 0;
    for (const convey_item& item : items_)
    {
        if (&item != &items_.front())
            total_width_ += item.gap;
        item.widget->set_position(clib::saturate<std::int32_t>(total_width_), item.widget->get_y());
        total_width_ += item.widget->get_width();
    }
}

void sconveyor_view::on_visit(const draw_pass& pass)
{
    place(pass);
    const local_space space{*this};
    visit_each(items_, child_pass(pass));
}

sconveyor::sconveyor() : sbase(sui_type_conveyor)
{
    view_ = adopt(*clib::make_ref<sconveyor_view>());
}

void sconveyor::apply_record(const sdata& record)
{
    sbase::apply_record(record);
    const auto& conveyor = static_cast<const sdata_conveyor&>(record);
    speed_ = conveyor.speed;
    model_ = static_cast<sui_convey_model>(conveyor.model);
}

void sconveyor::add(sbase* widget, std::int32_t gap, std::int32_t passes)
{
    // Read before the add, since only the first item of an empty strip starts a pass. Later ones
    // join the running pass without a jump.
    const bool was_empty = view().is_empty();
    if (widget && passes != 0 && view().add(*widget, gap, passes) && was_empty)
        start_time_ = not_started;
}

void sconveyor::set_convey_model(sui_convey_model model)
{
    if (std::exchange(model_, model) != model)
        start_time_ = not_started;
}

void sconveyor::on_visit(const draw_pass& pass)
{
    constexpr double milliseconds_per_second = 1000;

    if (view().get_total_width() <= 0)
        return;
    place(pass);
    const engine::transform_scope space{*this};
    const engine::scissor_scope clip{get_box()};
    if (!clip || (model_ != sui_convey_model_roll && model_ != sui_convey_model_loop))
        return;

    const std::uint32_t now = smanager::get_cur_time();
    if (start_time_ == not_started)
    {
        start_time_ = now;
        return;
    }

    // The unsigned difference stays right when the clock wraps. At speed 150, 100 ms make 15
    // units; truncation keeps the strip on whole units.
    const double travelled = std::trunc(static_cast<double>(now - start_time_) * speed_ / milliseconds_per_second);
    const double x = model_ == sui_convey_model_roll ? roll_model(travelled) : loop_model(travelled);
    view().set_position(clib::saturate<std::int32_t>(x), 0);
    view().visit(child_pass(pass));
}

double sconveyor::roll_model(double travelled)
{
    // With a box of 300 and a strip of 200, x runs from 300 down to -200, reached after 500 units.
    if (travelled <= view().get_total_width() + get_width())
        return get_width() - travelled;
    start_time_ = smanager::get_cur_time();
    sub_item_loop_count();
    return get_width();
}

/// A long strip swings between showing its start and its end, and a short one between the box's right and left edges.
double sconveyor::loop_model(double travelled)
{
    // A box of 300 and a strip of 500 give a spare of -200, so x goes 0, -200, 0 within 400 units.
    // A strip of 100 gives 200, 0, 200. Equal widths leave no swing, and the first unit travelled
    // ends the pass.
    const double spare = get_width() - view().get_total_width();
    const double swing = std::abs(spare);
    if (travelled > 2 * swing)
    {
        start_time_ = not_started;
        sub_item_loop_count();
    }
    return std::min(spare, 0.0) + std::abs(swing - travelled);
}

void sconveyor::sub_item_loop_count()
{
    view().count_pass();
    if (view().is_empty())
        script_conveyed(*this, conveyed_script_);
}

} // namespace sui
