// A flow of styled text and widgets, broken into lines of its width, that scrolls up and down. GL thread only.
#pragma once

#include "sui/widget/scomponent.h"
#include "sui/widget/smove_effect.h"
#include "sui/widget/srichbox_line.h"

namespace sui
{

/// Lines are broken as things are inserted, and never again. The box doesn't report the end of a move.
class srichbox final : public scomponent, public smove_effect
{
public:
    /// Colours are 0xAARRGGBB.
    struct run_style
    {
        std::string_view font_name;
        std::int32_t font_size;
        std::uint32_t color;
        std::int32_t character_spacing; ///< counts where lines break, and is not drawn
        std::uint32_t border_color = 0;
        float border_weight = 0;
    };

    srichbox() : scomponent(sui_type_richbox) {}
    ~srichbox() override;

    /// What is inserted stands in its place on return. False for null, and for a widget that the box cannot hold.
    bool insert(sbase* widget, bool new_line);

    /// The text becomes a label on each line that it reaches. Gives the height of those lines.
    std::int32_t insert_utf8(std::string_view text, const run_style& style, bool new_line);
    std::int32_t insert_gbk(std::string_view text, const run_style& style, bool new_line);

    bool remove_all();

    /// Stacks the lines, if the content has changed or scrolled.
    void child_layout();
    std::int32_t get_all_height();
    std::uint32_t get_line_size() const { return static_cast<std::uint32_t>(lines_.size()); }

    /// The gap below each line, from the next layout on.
    void set_line_space(std::int32_t space) { line_spacing_ = space; }
    std::int32_t get_line_space() const { return line_spacing_; }

    bool start_run() override;
    bool stop_run() override;

    bool on_touch_begin(touch_list touches) override;
    bool on_touch_move(touch_list touches) override;
    bool on_touch_end(touch_list touches) override;
    bool on_touch_canel(touch_list touches) override;

private:
    void apply_painter(const spainter& painter) override;
    void on_visit(const draw_pass& pass) override;
    clib::ref<sbase> choose_event_child(touch_list touches) override;
    clib::ref<sbase> choose_drag_target(sbase* dragged, touch_list touches) override;
    scroll_axis get_scroll_axis() const override;
    void on_scrolled() override;

    std::int32_t insert_text(std::string_view text, const run_style& style, bool new_line, double line_width);
    void append(sbase& item);
    void lay_out_at_once();
    void place_lines();

    child_list items_; ///< those of all lines, in reading order
    clib::vector<srichbox_line> lines_;
    std::int32_t line_spacing_ = 0;
    std::int32_t item_spacing_ = 0;
    double content_height_ = 0;
    bool layout_dirty_ = false;

    /// The lines at the front that stand in their place at this spacing and scroll.
    struct settled_lines
    {
        std::size_t lines = 0;
        double height = 0; ///< theirs, with the spacing
        std::int32_t spacing = 0;
        std::int32_t offset = 0;
    };
    settled_lines settled_;
};

} // namespace sui
