// One line of a rich box: widgets side by side on a common bottom edge. GL thread only.
#pragma once

#include "sui/widget/sbase.h"

namespace sui
{

/// It only places the widgets, which the box holds.
class srichbox_line
{
public:
    /// Puts `item` after the others, with a gap before it.
    void add(sbase& item, std::int32_t gap);

    /// Moves the line's top edge to `y`.
    void layout(double y);

    bool is_empty() const { return items_.empty(); }
    double get_width() const { return width_; }
    double get_height() const { return height_; }

private:
    clib::vector<sbase*> items_;
    double width_ = 0;
    double height_ = 0;
    std::optional<double> laid_out_at_;
};

} // namespace sui
