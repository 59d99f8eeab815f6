/*
 * Lays out a list as pages of cells, in one of two ways. The grid layout turns each index into a
 * page, a line and a place on that line, measures the whole content, and then places the items
 * from the origin that the base class returns. The older layout runs a cursor through the items'
 * own sizes and counts pages from the wanted one. Both take the same dirty flag, so whichever runs
 * first after a change leaves the other nothing to do.
 */
#include "sui/widget/slistview.h"

#include "sui/data/container_records.h"

#include <algorithm>

namespace sui
{
namespace
{

struct group_place
{
    std::int64_t group;
    std::int64_t place;
};

/// Where an index falls when things go in groups of `size`; 0 makes one endless group.
group_place split(std::int64_t index, std::int64_t size)
{
    // With size 3, index 7 gives group 2, place 1. With size 0 it gives group 0, place 7, which
    // also avoids a division by zero.
    return size == 0 ? group_place{0, index} : group_place{index / size, index % size};
}

} // namespace

void slistview::apply_record(const sdata& record)
{
    slist::apply_record(record);
    const auto& grid = static_cast<const sdata_listview&>(record);
    // Negative counts become 0, which split takes as a page or line without end.
    rows_ = std::max(grid.rows, 0);
    columns_ = std::max(grid.columns, 0);
}

slist::page_shape slistview::get_page_shape() const
{
    const auto items = static_cast<double>(rows_ * columns_);
    const double length =
        moves_along_x() ? static_cast<double>(columns_) * get_cell().x : static_cast<double>(rows_) * get_cell().y;
    return {items, items == 0 ? 0 : length};
}

slist::xy slistview::get_cell_position(std::int64_t index) const
{
    const auto [page, on_page] = split(index, rows_ * columns_);
    const auto [line, on_line] = split(on_page, is_row() ? columns_ : rows_);
    const std::int64_t column = (is_row() ? on_line : line) + (moves_along_x() ? page * columns_ : 0);
    const std::int64_t row = (is_row() ? line : on_line) + (moves_along_x() ? 0 : page * rows_);
    return {static_cast<double>(column) * get_cell().x, static_cast<double>(row) * get_cell().y};
}

void slistview::child_layout()
{
    if (!take_layout_dirty())
        return;

    xy size;
    for (std::uint32_t index = 0; index < get_count(); ++index)
    {
        const xy cell = get_cell_position(index);
        // The far edge uses the item's size rather than the cell's, so no spacing follows the last
        // item.
        size = {std::max(size.x, cell.x + get_largest_item().x), std::max(size.y, cell.y + get_largest_item().y)};
    }

    // The origin depends on the size of the whole content, hence a first pass to measure and a
    // second to place.
    const xy origin = place_content(size);
    for (std::uint32_t index = 0; index < get_count(); ++index)
    {
        const xy cell = get_cell_position(index);
        const xy position{origin.x + cell.x, origin.y + cell.y};
        const xy next =
            is_row() ? xy{position.x + get_cell().x, position.y} : xy{position.x, position.y + get_cell().y};
        if (place_item(*items()[index], position, outside_box::running))
            require_clip_near(next);
        else if (!is_row())
            require_clip();
    }

    const bool has_full_page = rows_ * columns_ > 0 && get_count() >= rows_ * columns_;
    if (has_full_page || (is_row() && (origin.x < 0 || origin.y < 0)))
        require_clip();
}

void slistview::old_child_layout()
{
    if (!take_layout_dirty())
        return;

    const xy page_step =
        moves_along_x() ? xy{static_cast<double>(get_width()), 0} : xy{0, static_cast<double>(get_height())};
    xy cursor;
    double row_height = 0;
    for (std::int64_t index = 0; const child_ref& item : items())
    {
        const auto [page, on_page] = split(index++, rows_ * columns_);
        // With 0 columns the place is the index on the page itself, so only a page's first item
        // starts a row.
        if (split(on_page, columns_).place == 0)
        {
            cursor = {0, on_page == 0 ? 0 : cursor.y + row_height + get_offsety()};
            row_height = 0;
        }

        // Pages count from 0 here and from 1 in the wanted page. With page 2 wanted and a box 300
        // wide, page 1 lies at 0 and page 0 at -300 when moving along x.
        const double pages_away = static_cast<double>(page + 1) - get_wanted_page();
        if (!place_item(*item, {cursor.x + pages_away * page_step.x, cursor.y + pages_away * page_step.y},
                        outside_box::running))
            require_clip();
        cursor.x += static_cast<double>(item->get_width()) + get_offsetx();
        row_height = std::max<double>(row_height, item->get_height());
    }
}

} // namespace sui
