// A row or a column of widgets that scrolls, in pages if it is told to, and draws only those in its box.
// GL thread only.
#pragma once

#include "sui/widget/scomponent.h"
#include "sui/widget/smove_effect.h"

#include <array>

namespace sui
{

/// Its items are apart from the children of its frames, which are drawn behind them and get no touches.
class slist : public scomponent, public smove_effect
{
public:
    explicit slist(sui_type type = sui_type_list) : scomponent(type) {}
    ~slist() override;

    /// False for null, and for an item that the list cannot hold. An index beyond the last item appends.
    using scomponent::add;
    bool add(sbase* item) { return add_at(item, UINT32_MAX); }
    bool add_at(sbase* item, std::uint32_t index);

    /// A removed item is hidden. `remove_at` alone keeps the size of the largest item, which pages and cells go by.
    bool remove(sbase* item);
    bool remove(std::uint32_t pid);
    bool remove_at(std::uint32_t index);
    bool remove_all();

    sbase* get_at(std::uint32_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
    std::uint32_t get_count() const { return static_cast<std::uint32_t>(items_.size()); }

    /// The gap after each item.
    void set_offset(std::int32_t x, std::int32_t y);
    std::int32_t get_offsetx() const { return spacing_x_; }
    std::int32_t get_offsety() const { return spacing_y_; }

    /// A row or a column. The list scrolls the same way, unless its record names an axis.
    void set_direction_style(sui_direction_style style);
    sui_direction_style get_direction_style() const { return direction_style_; }

    void set_width_height(std::int32_t width, std::int32_t height) override;
    void set_width(std::int32_t width) override { set_width_height(width, get_height()); }
    void set_height(std::int32_t height) override { set_width_height(get_width(), height); }

    /// Places the items, if anything has changed; shows and starts those in the box, and hides and stops the others.
    /// A grid lets the others run.
    virtual void child_layout();

    /// Pages count from 1, and one that is partly scrolled counts as the next. Without pages, every move goes to 0.
    std::uint32_t get_cur_page();
    void set_cur_page(std::uint32_t page);
    void move_page_effect(std::uint32_t page, std::uint32_t time);
    void move_page_svt(std::uint32_t page, float speed, std::uint32_t time);
    void move_page_sva(std::uint32_t page, float speed, float acceleration);
    void move_page_sat(std::uint32_t page, float acceleration, std::uint32_t time);

    bool start_run() override;
    bool stop_run() override;

    bool on_touch_begin(touch_list touches) override;
    bool on_touch_move(touch_list touches) override;
    bool on_touch_end(touch_list touches) override;
    bool on_touch_canel(touch_list touches) override;

protected:
    /// A point or a size. Sums of what scripts choose don't fit 32 bits.
    struct xy
    {
        double x = 0;
        double y = 0;
    };

    struct page_shape
    {
        double items; ///< 0: there are no pages
        double length;
    };

    void apply_record(const sdata& record) override;
    void on_visit(const draw_pass& pass) override;
    clib::ref<sbase> choose_event_child(touch_list touches) override;
    clib::ref<sbase> choose_drag_target(sbase* dragged, touch_list touches) override;

    virtual page_shape get_page_shape() const;

    // For layouts

    const child_list& items() const { return items_; }
    bool is_row() const { return direction_style_ == sui_direction_horz; }
    bool moves_along_x() const { return moves_along_x_.value_or(is_row()); }
    xy get_largest_item() const { return largest_item_; }
    xy get_cell() const { return {largest_item_.x + spacing_x_, largest_item_.y + spacing_y_}; }

    /// The page that was last asked for.
    double get_wanted_page() const { return wanted_page_; }

    /// Asks, once, whether the layout is out of date.
    bool take_layout_dirty() { return std::exchange(layout_dirty_, false); }

    /// Notes the content's size, and gives where its top left corner is drawn.
    xy place_content(xy size);

    /// What becomes of an item outside the box, besides being hidden.
    enum class outside_box : std::uint8_t
    {
        stopped,
        running, ///< keeps its frames, and goes on where it was when it comes back
    };

    /// True when the item is in the box, which starts it.
    bool place_item(sbase& item, xy position, outside_box outside = outside_box::stopped);

    void require_clip() { clip_needed_ = true; }
    void require_clip_near(xy position);

private:
    static constexpr std::size_t indicator_count = 5;

    scroll_axis get_scroll_axis() const override;
    void on_scrolled() override;

    void note_item_size(const sbase& item);
    void let_go(sbase& item) const;
    bool is_in_box(xy position, xy size) const;
    std::int32_t calc_page_offset(std::uint32_t page);
    void interrupt_move();
    void prepare_drag_step();
    bool visit_items(const draw_pass& children);
    void visit_indicators(draw_pass children);

    child_list items_;
    std::array<child_ref, indicator_count> indicators_;
    std::int32_t spacing_x_ = 2;
    std::int32_t spacing_y_ = 2;
    sui_direction_style direction_style_ = sui_direction_horz;
    std::optional<bool> moves_along_x_;
    std::uint32_t items_per_page_ = 0;
    double wanted_page_ = 1;
    xy largest_item_;
    xy content_;
    bool layout_dirty_ = false;
    bool clip_needed_ = false;
};

} // namespace sui
