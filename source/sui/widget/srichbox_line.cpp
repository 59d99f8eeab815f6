/*
 * Sets widgets side by side as they are added and later drops each onto the line's common bottom
 * edge.
 */
#include "sui/widget/srichbox_line.h"

#include "clib/math/saturate.h"

#include <algorithm>

namespace sui
{

void srichbox_line::add(sbase& item, std::int32_t gap)
{
    items_.push_back(&item);
    width_ += gap;
    item.set_position(clib::saturate<std::int32_t>(width_), 0);
    width_ += std::max(item.get_width(), 0);
    height_ = std::max<double>(height_, item.get_height());
    laid_out_at_.reset();
}

void srichbox_line::layout(double y)
{
    // The same top edge needs no work, unless `add` has reset it for a new item.
    if (std::exchange(laid_out_at_, y) == y)
        return;
    for (sbase* item : items_)
        item->set_position(item->get_x(), clib::saturate<std::int32_t>(y + height_ - item->get_height()));
}

} // namespace sui
