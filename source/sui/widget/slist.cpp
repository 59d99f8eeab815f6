// A list's items, layout, pages and drawing. Its touches are in slist_touch.cpp.
#include "sui/widget/slist.h"

#include "clib/math/saturate.h"
#include "engine/render/scissor_scope.h"
#include "sui/data/container_records.h"
#include "sui/widget/child_walk.h"
#include "sui/widget/local_space.h"
#include "sui/widget/sbase_factory.h"

#include <cmath>

namespace sui
{

slist::~slist()
{
    // Items may be held elsewhere too, so they are disowned and hidden before the list goes.
    remove_all();
}

void slist::apply_record(const sdata& record)
{
    scomponent::apply_record(record);
    const auto& list = static_cast<const sdata_list&>(record);
    set_offset(list.spacing_x, list.spacing_y);
    direction_style_ = static_cast<sui_direction_style>(list.direction_style);
    moves_along_x_ = list.move_direction == 0;
    items_per_page_ = list.items_per_page;
    apply_move_settings(list);

    // One index runs over both arrays, so their sizes have to agree.
    static_assert(indicator_count == sdata_list::indicator_count);
    for (std::size_t slot = 0; slot < indicator_count; ++slot)
    {
        const spainter* painter = list.indicators[slot] ? list.indicators[slot]->get_painter() : nullptr;
        // A slot for which no widget is created keeps what it had.
        if (const clib::ref<sbase> widget = sbase_factory::create_sbase(painter))
            indicators_[slot] = adopt(*widget);
    }
}

bool slist::add_at(sbase* item, std::uint32_t index)
{
    child_ref held = item ? adopt(*item) : child_ref{};
    // Null and an item that could not be adopted both end here, before the list has changed.
    if (!held)
        return false;
    insert_at(items_, index, std::move(held));
    item->set_visible(true);
    item->start_run();
    note_item_size(*item);
    layout_dirty_ = true;
    return true;
}

void slist::note_item_size(const sbase& item)
{
    // Width and height are taken separately: items of 100 by 20 and 30 by 50 give 100 by 50.
    largest_item_ = {std::max<double>(largest_item_.x, item.get_width()),
                     std::max<double>(largest_item_.y, item.get_height())};
}

bool slist::remove(sbase* item)
{
    // For an item that is not in the list, the position is the end, so the index equals the size
    // and `remove_at` refuses it.
    if (!remove_at(static_cast<std::uint32_t>(position_of(items_, item) - items_.begin())))
        return false;
    // A maximum cannot be lowered by taking one item away, so it is built anew from those that
    // remain.
    largest_item_ = {};
    for (const child_ref& remaining : items_)
        note_item_size(*remaining);
    return true;
}

bool slist::remove(std::uint32_t pid)
{
    // The comparison is by value across signedness, so a pid of -1 does not match UINT32_MAX. Only
    // the first match is removed.
    const auto found =
        std::ranges::find_if(items_, [&](const child_ref& item) { return std::cmp_equal(item->get_pid(), pid); });
    return found != items_.end() && remove(found->get());
}

bool slist::remove_at(std::uint32_t index)
{
    if (index >= items_.size())
        return false;
    // This reference keeps the item alive for `let_go` after the list has dropped its own.
    const clib::ref<sbase> item = items_[index];
    items_.erase(items_.begin() + index);
    let_go(*item);
    layout_dirty_ = true;
    return true;
}

bool slist::remove_all()
{
    // The list is empty before the first item is let go, so code that runs while an item is hidden
    // does not find it here.
    for (const child_ref& item : std::exchange(items_, {}))
        let_go(*item);
    largest_item_ = {};
    layout_dirty_ = true;
    return true;
}

/// An item that has since found another parent stays shown there.
void slist::let_go(sbase& item) const
{
    // Disowning comes first; before it, the parent could still be this list, and the item would
    // not be hidden.
    disown(item);
    if (!item.get_parent())
        item.hide();
}

void slist::set_offset(std::int32_t x, std::int32_t y)
{
    // The flag is only ever added to here, so a layout that is already due is not lost when the
    // spacing stays the same.
    layout_dirty_ |= x != spacing_x_ || y != spacing_y_;
    spacing_x_ = x;
    spacing_y_ = y;
}

void slist::set_direction_style(sui_direction_style style)
{
    if (std::exchange(direction_style_, style) == style)
        return;
    layout_dirty_ = true;
    child_layout();
}

void slist::set_width_height(std::int32_t width, std::int32_t height)
{
    scomponent::set_width_height(width, height);
    layout_dirty_ = true;
}

bool slist::start_run()
{
    const bool started = scomponent::start_run();
    for (const child_ref& item : items_)
        item->start_run();
    return started;
}

bool slist::stop_run()
{
    scomponent::stop_run();
    for (const child_ref& item : items_)
        item->stop_run();
    return true;
}

smove_effect::scroll_axis slist::get_scroll_axis() const
{
    const bool along_x = moves_along_x();
    // Content and box are both measured along the axis of movement, which need not be the one
    // along which the items are laid out.
    return {along_x, along_x ? content_.x : content_.y, static_cast<double>(along_x ? get_width() : get_height())};
}

void slist::on_scrolled()
{
    // Without the flag, `child_layout` could return at once and leave the items where they were
    // before the scroll.
    layout_dirty_ = true;
    child_layout();
}

/// It stays dirty, so that every frame follows items that have changed their size.
void slist::child_layout()
{
    if (!layout_dirty_)
        return;

    const bool row = is_row();
    const auto advance = [&](const sbase& item)
    {
        return row ? static_cast<double>(item.get_width()) + spacing_x_
                   : static_cast<double>(item.get_height()) + spacing_y_;
    };

    // The first pass only measures, because the offset at which the first item goes depends on the
    // size of the content. Three items 50 wide with a spacing of 10 make a length of 180, as the
    // gap after the last one counts too.
    double length = 0;
    double breadth = 0;
    for (const child_ref& item : items_)
    {
        length += advance(*item);
        breadth = std::max<double>(breadth, row ? item->get_height() : item->get_width());
    }

    // With an offset of -60 along a row, those items land at -60, 0 and 60.
    xy cursor = place_content(row ? xy{length, breadth} : xy{breadth, length});
    for (const child_ref& item : items_)
    {
        if (place_item(*item, cursor))
            require_clip_near(cursor);
        (row ? cursor.x : cursor.y) += advance(*item);
    }
}

slist::xy slist::place_content(xy size)
{
    // The size has to be stored first, since `get_scroll_axis` reports it as the extent of the
    // content.
    content_ = size;
    update_display_offset();
    const double offset = get_display_offset();
    return moves_along_x() ? xy{offset, 0} : xy{0, offset};
}

bool slist::place_item(sbase& item, xy position, outside_box outside)
{
    item.set_position(clib::saturate<std::int32_t>(position.x), clib::saturate<std::int32_t>(position.y));
    const xy size{static_cast<double>(item.get_width()), static_cast<double>(item.get_height())};
    // Visibility goes by the exact position, not by the saturated integers that the item was
    // given.
    const bool shown = is_in_box(position, size);
    item.set_visible(shown);
    if (!shown)
    {
        if (outside == outside_box::stopped)
            item.stop_run();
        return false;
    }

    item.start_run();
    // An item that is only partly inside needs clipping: in a list 100 wide, one of 40 at x = 70
    // ends at 110.
    if (position.x < 0 || position.y < 0 || position.x + size.x > get_width() || position.y + size.y > get_height())
        require_clip();
    return true;
}

bool slist::is_in_box(xy position, xy size) const
{
    // Touching an edge is not enough. In a box 100 wide, with y at 0, an item that starts at 100
    // is out, and so is one of width 40 at -40; at -39 it is in.
    if (position.x >= 0 && position.y >= 0)
        return position.x < get_width() && position.y < get_height();
    return (position.x < 0 && position.x + size.x > 0) || (position.y < 0 && position.y + size.y > 0);
}

/// This goes by the list's rectangle in its parent, so most lists that stand away from the origin always clip. Screens
/// count on that to cut items that draw beyond their own size.
void slist::require_clip_near(xy position)
{
    const double left = get_x();
    const double top = get_y();
    if (position.x < left || position.y < top || position.x + largest_item_.x > left + get_width() ||
        position.y + largest_item_.y > top + get_height())
        require_clip();
}

slist::page_shape slist::get_page_shape() const
{
    const double items = items_per_page_;
    // Four items per page and a cell of 60 along the axis of movement make a page 240 long.
    return {items, items * (moves_along_x() ? get_cell().x : get_cell().y)};
}

std::uint32_t slist::get_cur_page()
{
    child_layout();
    const double length = get_page_shape().length;
    // A page without length would divide by zero, and a positive offset means that the content is
    // pulled in beyond its start.
    if (length == 0 || get_display_offset() > 0)
        return 1;
    // A page that has been left only in part already counts as passed: with a length of 240,
    // offset -240 is page 2 and -250 is page 3.
    return clib::saturate<std::uint32_t>(std::ceil(std::abs(get_display_offset() / length)) + 1);
}

/// It lays the list out too: a move starts where the content is drawn, and its limits go by the content's size.
std::int32_t slist::calc_page_offset(std::uint32_t page)
{
    child_layout();
    const page_shape shape = get_page_shape();
    if (shape.items == 0)
        return 0;
    // Ten items at four per page make three pages, so page 7 becomes 3 and its offset 240 * (1 -
    // 3) = -480. Page 0 becomes 1, as does any page of an empty list.
    wanted_page_ = std::max(std::min<double>(page, std::ceil(get_count() / shape.items)), 1.0);
    layout_dirty_ = true;
    return clib::saturate<std::int32_t>(shape.length * (1 - wanted_page_));
}

void slist::set_cur_page(std::uint32_t page)
{
    // Without items per page there are no pages, and the list stays where it is instead of going
    // to offset 0.
    if (get_page_shape().items != 0)
        set_real_distance(calc_page_offset(page));
}

void slist::move_page_effect(std::uint32_t page, std::uint32_t time)
{
    // The target needs a statement of its own: it lays the list out, which can change the display
    // offset, and the order in which arguments are evaluated is not fixed. The three moves below
    // do the same for this reason.
    const std::int32_t target = calc_page_offset(page);
    move_effect(get_display_offset(), target, time);
}

void slist::move_page_svt(std::uint32_t page, float speed, std::uint32_t time)
{
    const std::int32_t target = calc_page_offset(page);
    move_svt(get_display_offset(), target, speed, time);
}

void slist::move_page_sva(std::uint32_t page, float speed, float acceleration)
{
    const std::int32_t target = calc_page_offset(page);
    move_sva(get_display_offset(), target, speed, acceleration);
}

void slist::move_page_sat(std::uint32_t page, float acceleration, std::uint32_t time)
{
    const std::int32_t target = calc_page_offset(page);
    move_sat(get_display_offset(), target, acceleration, time);
}

void slist::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    // At rest, each frame lays the items out again. During a move the step takes over, and
    // `move_end` is called in the frame in which it returns true.
    if (!is_move())
        child_layout();
    else if (step_move())
        move_end(*this);

    place(pass);
    const local_space space{*this};
    const draw_pass children = child_pass(pass);
    // The order is the stacking: frame children at the bottom, then items, then indicators. The
    // indicators are left out when the items lie outside the clip.
    frame_visit(children);
    if (visit_items(children))
        visit_indicators(children);
}

/// False when the list lies wholly outside the box that drawing is cut to.
bool slist::visit_items(const draw_pass& children)
{
    // The scope exists only when clipping is needed, and ends with this method, so the indicators
    // drawn afterwards are not cut by it.
    std::optional<engine::scissor_scope> clip;
    if (clip_needed_ && !clip.emplace(get_box()))
        return false;
    // An item may leave the list while it is drawn; it lives until it is done.
    for (std::size_t index = 0; index < items_.size(); ++index) // NOLINT(modernize-loop-convert)
    {
        if (items_[index]->is_show())
            clib::ref<sbase>(items_[index])->visit(children);
    }
    return true;
}

/// Each axis has a pair of its own, and the last serves both. They don't fade with the list.
void slist::visit_indicators(draw_pass children)
{
    // A list that has faded out completely shows no indicators; at any higher alpha they are drawn
    // in full. The pass is a copy, so the caller's alpha stays as it was.
    if (children.alpha <= 0)
        return;
    children.alpha = 1;
    // Movement along x uses slots 0 and 1, the other axis 2 and 3.
    const std::size_t pair = moves_along_x() ? 0 : 2;
    for (const std::size_t slot : {pair, pair + 1, indicator_count - 1})
    {
        if (indicators_[slot])
            indicators_[slot]->visit(children);
    }
}

} // namespace sui
