/*
 * Keeps the widgets of one layer in drawing order, first drawn first. order_ holds the sequence
 * and held_ the references, and a widget enters and leaves both together. Sorting by depth records
 * the depths in the entries, and apply_base_lines depends on those and on that order. Drawing and
 * listing go through the result and skip what is out of view.
 */
#include "smap/view/map_sbase_array.h"

#include "smap/view/map_items.h"

#include <algorithm>
#include <cstdio>

namespace smap
{
namespace
{

bool touches(const sui::sbase& widget, const sui::srect& area)
{
    return widget.get_view_rect().is_intersect(area);
}

} // namespace

std::int32_t map_sbase_array::get_by_index(const sui::sbase& widget) const
{
    const auto found = std::ranges::find(order_, &widget, &entry::widget);
    return found == order_.end() ? -1 : static_cast<std::int32_t>(found - order_.begin());
}

bool map_sbase_array::insert(sui::sbase& widget, std::size_t index)
{
    if (index > order_.size())
    {
        std::puts("invalid index, out of bounds!");
        return false;
    }
    if (contains(&widget) || !view_.can_hold(widget))
        return false;
    held_.emplace(&widget, sui::child_ref{view_, widget});
    // The joining number is never reused, so it can settle ties between equal depths.
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(index), {&widget, ++joins_, 0});
    widget.set_parent_node(&view_);
    widget.start_run();
    return true;
}

void map_sbase_array::let_go(sui::sbase& widget) const
{
    // Its new parent now runs it, so detaching or stopping it here would break it there.
    if (widget.get_parent_node() != &view_) // it has been shown elsewhere since
        return;
    widget.set_parent_node(nullptr);
    widget.stop_run();
}

void map_sbase_array::remove_by_index(std::int32_t index)
{
    if (index < 0 || index >= std::ssize(order_))
    {
        std::puts("invalid index, out of bounds");
        return;
    }
    sui::sbase& widget = *order_[index].widget;
    order_.erase(order_.begin() + index);
    let_go(widget);
    // Last, so that the widget is still held while let_go works on it.
    held_.erase(&widget);
}

void map_sbase_array::clear()
{
    // order_ is emptied first, so a stop_run that comes back to this layer finds no entries to
    // remove a second time.
    for (const entry& placed : std::exchange(order_, {}))
        let_go(*placed.widget);
    held_.clear();
}

void map_sbase_array::sort_by_z_order()
{
    // Stable, so widgets of equal z order keep their places.
    std::ranges::stable_sort(order_, {}, [](const entry& placed) { return placed.widget->get_z_order(); });
}

void map_sbase_array::sort_by_depth()
{
    for (entry& placed : order_)
        placed.depth = placed.widget->get_zorder_in_map();

    // Ties don't go by the present order, or two actors that walk in step would change places every frame.
    const auto is_behind = [](const entry& a, const entry& b)
    { return a.depth != b.depth ? a.depth < b.depth : a.joined > b.joined; };
    // Joining numbers differ, so no two entries are equal and an unstable sort still has one
    // result. The test spares the sort in frames where nothing changed places.
    if (!std::ranges::is_sorted(order_, is_behind))
        std::ranges::sort(order_, is_behind);

    // Goes from the front to the back, so that one step down carries on: depths 5, 5, 5 become 3,
    // 4, 5. Afterwards all depths differ.
    for (std::size_t front = order_.size(); front-- > 1;)
    {
        if (entry& behind = order_[front - 1]; behind.depth >= order_[front].depth)
        {
            behind.depth = order_[front].depth - 1;
            // Not set_zorder_in_map, which a map_item overrides to add the offset of its base
            // point.
            behind.widget->change_zorder_in_map(behind.depth);
        }
    }
}

void map_sbase_array::apply_base_lines(const sui::srect& in_view)
{
    for (auto item = order_.begin(); item != order_.end(); ++item)
    {
        if (item->widget->get_user_data() <= 1 || !touches(*item->widget, in_view))
            continue;
        // The user data is a plain number that other widgets may carry too, so the type is checked
        // as well.
        const auto* line = dynamic_cast<const gravity_node*>(item->widget);
        if (!line)
            continue;

        for (auto other = item + 1; other != order_.end() && other->depth < line->get_max_gravity_zorder(); ++other)
        {
            if (touches(*other->widget, in_view) && line->is_block_point(other->widget->get_win_position()))
                item = std::rotate(item, other, other + 1);
        }
    }
}

void map_sbase_array::visit(const sui::srect& in_view, const sui::draw_pass& pass) const
{
    // By index, and with a reference: a widget's drawing may change the layer.
    for (std::size_t index = 0; index < order_.size(); ++index) // NOLINT(modernize-loop-convert)
    {
        if (touches(*order_[index].widget, in_view))
            clib::ref<sui::sbase>(order_[index].widget)->visit(pass);
    }
}

sui::widget_list map_sbase_array::get_visible(const sui::srect& in_view) const
{
    sui::widget_list visible;
    for (const entry& placed : order_)
    {
        // The list holds references, so its widgets outlive a later change of the layer.
        if (touches(*placed.widget, in_view))
            visible.emplace_back(placed.widget);
    }
    return visible;
}

} // namespace smap
