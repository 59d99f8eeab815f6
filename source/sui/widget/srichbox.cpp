/*
 * Fills lines with widgets and text labels, breaks them at the width of the box, and draws them
 * scrolled and clipped. The insert functions end in append(), which keeps an item in `items_` and
 * adds it to the last of `lines_`. `layout_dirty_` marks positions as out of date until
 * child_layout() runs place_lines(), which takes the scroll offset from smove_effect. Touches feed
 * the same scrolling: a press on begin, a followed drag on move, and a release on end or cancel.
 */
#include "sui/widget/srichbox.h"

#include "clib/math/saturate.h"
#include "engine/render/scissor_scope.h"
#include "sui/data/painters.h"
#include "sui/font/convert.h"
#include "sui/font/font_util.h"
#include "sui/widget/child_walk.h"
#include "sui/widget/local_space.h"
#include "sui/widget/slabel.h"

namespace sui
{
namespace
{

constexpr float drag_threshold = 10;

clib::ref<slabel> make_label(std::string_view text, const srichbox::run_style& style)
{
    auto label = clib::make_ref<slabel>();
    label->set_font_name(style.font_name);
    label->set_font_size(style.font_size);
    label->set_font_color(style.color);
    label->set_border_color(style.border_color);
    label->set_border_weight(style.border_weight);
    label->set_text_utf8(text);
    return label;
}

} // namespace

srichbox::~srichbox()
{
    // Items that others still hold outlive the box, so they are disowned and stopped here.
    remove_all();
}

void srichbox::apply_painter(const spainter& painter)
{
    scomponent::apply_painter(painter);
    const auto& box = static_cast<const spainter_richbox&>(painter);
    line_spacing_ = box.line_spacing;
    item_spacing_ = box.item_spacing;
}

bool srichbox::insert(sbase* widget, bool new_line)
{
    if (!widget || !can_hold(*widget))
        return false;
    if (new_line || lines_.empty())
        lines_.emplace_back();
    if (lines_.back().get_width() + widget->get_width() > get_width())
        lines_.emplace_back();
    append(*widget);
    widget->start_run();
    lay_out_at_once();
    return true;
}

std::int32_t srichbox::insert_utf8(std::string_view text, const run_style& style, bool new_line)
{
    return insert_text(text, style, new_line, static_cast<double>(get_width()) - item_spacing_);
}

std::int32_t srichbox::insert_gbk(std::string_view text, const run_style& style, bool new_line)
{
    return insert_text(gbk_to_utf8(text), style, new_line, get_width());
}

std::int32_t srichbox::insert_text(std::string_view text, const run_style& style, bool new_line, double line_width)
{
    text = clib::until_zero(text);
    if (text.empty())
        return 0;
    double height = 0;
    // The first run may continue the last line, and each later one opens a new line. If 10
    // characters fit on a line, a text of 25 put on a new line becomes runs of 10, 10 and 5.
    for (bool breaks = new_line || lines_.empty(); !text.empty(); breaks = true)
    {
        const srichbox_line& line = breaks ? lines_.emplace_back() : lines_.back();
        const auto room = clib::saturate<std::int32_t>(line_width - line.get_width());
        std::string_view run = font_util::measure_by(text, style.font_size, style.character_spacing, room);
        // Nothing fitting on a line that holds items just means a break, and the next pass tries
        // an empty line. On an empty line one character is taken even if it is too wide, or the
        // loop would never end.
        if (run.empty() && line.is_empty())
            run = font_util::sub_text(text, 1);
        if (!run.empty())
            append(*make_label(run, style));
        text.remove_prefix(run.size());
        // This counts the whole line, with what stood on it before the text, so the result is the
        // height of the lines that the text touches.
        height += line.get_height();
    }
    lay_out_at_once();
    return clib::saturate<std::int32_t>(height);
}

void srichbox::append(sbase& item)
{
    if (child_ref held = adopt(item))
    {
        items_.push_back(std::move(held));
        lines_.back().add(item, item_spacing_);
    }
    layout_dirty_ = true;
}

/// A script reads the positions of what it has inserted right away. The next frame lays out again, as after any
/// change of the content, and so takes what has changed since, such as the line spacing.
void srichbox::lay_out_at_once()
{
    place_lines();
    layout_dirty_ = true;
}

bool srichbox::remove_all()
{
    lines_.clear();
    settled_ = {};
    // `items_` is emptied before the loop, so a call that comes back to the box during it finds no
    // half-removed list. The scroll position is left as it was.
    for (const child_ref& item : std::exchange(items_, {}))
    {
        disown(*item);
        // An item that still has a parent after disown() belongs elsewhere and goes on running.
        if (!item->get_parent())
            item->stop_run();
    }
    event_child().forget();
    forget_drag_target();
    layout_dirty_ = true;
    return true;
}

void srichbox::child_layout()
{
    if (std::exchange(layout_dirty_, false))
        place_lines();
}

/// Only the last line ever grows. So while the spacing and the scroll stay as they were, the lines before it stand
/// where they were put, and a long box that is filled line by line is placed in a time that grows with its length.
void srichbox::place_lines()
{
    const auto step = [this](const srichbox_line& line) { return line.get_height() + line_spacing_; };
    // The settled height was summed with the old spacing, so a new spacing puts every line up for
    // placing again.
    if (settled_.spacing != line_spacing_)
        settled_ = {.spacing = line_spacing_};

    content_height_ = settled_.height;
    for (std::size_t index = settled_.lines; index < lines_.size(); ++index)
        content_height_ += step(lines_[index]);
    // This reads `content_height_` through get_scroll_axis(), so the height has to be complete
    // first. A changed offset shifts the settled lines too, and they are then placed again from
    // the first.
    update_display_offset();
    if (get_display_offset() != settled_.offset)
        settled_ = {.spacing = line_spacing_, .offset = get_display_offset()};

    double y = settled_.offset + settled_.height;
    for (std::size_t index = settled_.lines; index < lines_.size(); ++index)
    {
        lines_[index].layout(y);
        y += step(lines_[index]);
    }
    // Three lines of height 20 with a spacing of 5 leave two settled with a height of 50. The next
    // layout starts at the third line, which may have grown.
    for (; settled_.lines + 1 < lines_.size(); ++settled_.lines)
        settled_.height += step(lines_[settled_.lines]);
}

std::int32_t srichbox::get_all_height()
{
    child_layout();
    return clib::saturate<std::int32_t>(content_height_);
}

smove_effect::scroll_axis srichbox::get_scroll_axis() const
{
    return {false, content_height_, static_cast<double>(get_height())};
}

void srichbox::on_scrolled()
{
    layout_dirty_ = true;
    // The layout is done at once because step_move() reads the new display offset right after this
    // call.
    child_layout();
}

bool srichbox::start_run()
{
    const bool started = scomponent::start_run();
    for (const child_ref& item : items_)
        item->start_run();
    return started;
}

bool srichbox::stop_run()
{
    scomponent::stop_run();
    for (const child_ref& item : items_)
        item->stop_run();
    return true;
}

void srichbox::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    // The move advances before the layout, so this frame shows the new position. A hidden box
    // returns above and takes no steps, but the time of its move runs on, so it jumps ahead when
    // it is shown again.
    step_move();
    child_layout();

    place(pass);
    const local_space space{*this};
    const draw_pass children = child_pass(pass);
    frame_visit(children);
    if (const engine::scissor_scope clip{get_box()})
        visit_each(items_, children);
}

bool srichbox::on_touch_begin(touch_list touches)
{
    if (!check_touch(touches))
        return false;
    // The press is noted before the script is asked, so a later move can still become a drag if
    // the script takes this one. In that case a running move is not stopped.
    press(touches);
    if (call_script_begin(touches).value_or(false))
        return true;
    stop_move();
    return pick_event_child(touches) || follows_touches() || get_move();
}

bool srichbox::on_touch_move(touch_list touches)
{
    if (!check_touch(touches))
        return false;

    if (call_script_move(touches).value_or(false))
        canel_current_item(touches);
    else if (get_move() && follow(touches, drag_threshold, travel_unit::whole_points))
    {
        // Once the drag has begun, the child that was pressed loses the touch. Below the threshold
        // it still gets the moves, through the last branch.
        canel_current_item(touches);
        drag_step();
    }
    else
        return move_current_item(touches);
    return true;
}

bool srichbox::on_touch_end(touch_list touches)
{
    if (!check_touch(touches))
        return on_touch_canel(touches);
    // This runs for plain taps too, and brings content that was pressed beyond an end back to
    // rest.
    release();
    end_current_item(touches);
    return call_script_end(touches).value_or(false);
}

bool srichbox::on_touch_canel(touch_list touches)
{
    release();
    call_script_canel(touches);
    canel_current_item(touches);
    return true;
}

clib::ref<sbase> srichbox::choose_event_child(touch_list touches)
{
    // The inserted items are asked before the children that scomponent knows, and the first one to
    // accept ends the search.
    const clib::ref<sbase> item = offer_touch(items_, walk::first_to_last, touches);
    return item ? item : scomponent::choose_event_child(touches);
}

clib::ref<sbase> srichbox::choose_drag_target(sbase* dragged, touch_list touches)
{
    const clib::ref<sbase> item = offer_drag(items_, walk::first_to_last, dragged, touches);
    return item ? item : scomponent::choose_drag_target(dragged, touches);
}

} // namespace sui
