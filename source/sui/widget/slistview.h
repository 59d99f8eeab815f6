// A list whose items fill pages of equal cells, in rows and columns. GL thread only.
#pragma once

#include "sui/widget/slist.h"

namespace sui
{

/// A cell is as large as the largest item, plus the spacing. Without rows or columns there are no pages, and a line
/// that has no length never breaks. Items outside the box are hidden but go on running.
class slistview final : public slist
{
public:
    slistview() : slist(sui_type_listview) {}

    void child_layout() override;

    /// Another layout, for items of mixed sizes: each takes its own width, each row the height of its tallest item, and
    /// each page the whole box. The page that was last asked for comes first.
    void old_child_layout();

private:
    void apply_record(const sdata& record) override;
    page_shape get_page_shape() const override;

    /// From the content's top left corner.
    xy get_cell_position(std::int64_t index) const;

    std::int64_t rows_ = 3;
    std::int64_t columns_ = 3;
};

} // namespace sui
