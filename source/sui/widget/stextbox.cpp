/*
 * Edits `text_` and has the label show either that or a row of masks. Each change passes through
 * `show_text`, which realigns the label and then tells the script. The manager holds the one
 * current focus, and `focus` and `unfocus` keep it in step with `focused_` and the input method.
 * Keyboard notifications and new layouts lead to `update_keyboard_will_show`, which works out how
 * far the manager must move the UI. Script handlers run in the midst of this, so state is settled
 * before they are called or read afresh afterwards.
 */
#include "sui/widget/stextbox.h"

#include "clib/log/log.h"
#include "clib/math/saturate.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "sui/data/records.h"
#include "sui/font/font_util.h"
#include "sui/font/utf8.h"
#include "sui/widget/script_events.h"
#include "sui/widget/smanager.h"

#include <algorithm>

namespace sui
{
namespace
{

constexpr std::uint32_t blink_period = 800;

/// The least room between the cursor's foot and the keyboard.
constexpr float keyboard_margin = 40;

/// What scripts are told, in the order of `textbox_event`.
constexpr std::array event_words = {"foucs",    "unfocus",   "onenter",  "oninsert",  "ondelete",
                                    "onchange", "will_show", "did_show", "will_hide", "did_hide"};

// Takes whole characters while they fit, so no UTF-8 sequence is split. With room for 3 and two
// characters of length 2, the first leaves 1, the second would leave -1, and only the first is
// kept.
std::string_view cut_to_length(std::string_view text, std::int64_t room)
{
    std::size_t size = 0;
    for (std::string_view rest = text; !rest.empty();)
    {
        const std::string_view character = take_character(rest);
        room -= font_util::get_character_len(character);
        if (room < 0)
            break;
        size += character.size();
    }
    return text.substr(0, size);
}

/// Where the last character starts; 0 in an empty text.
std::size_t last_character(std::string_view text)
{
    // Steps back over continuation bytes to the lead byte. In the three bytes of "aé" it skips
    // one, and 3 - 1 - 1 gives 1, where "é" starts.
    const auto lead = std::find_if_not(text.rbegin(), text.rend(), is_continuation_byte);
    return lead == text.rend() ? 0 : static_cast<std::size_t>(text.rend() - lead - 1);
}

} // namespace

stextbox::stextbox() : slabel(sui_type_textbox)
{
    set_touch_event(true);
    set_layout(sui_text_layout_left | sui_text_layout_top);
}

/// A dialog that closes on Enter can be gone before the keyboard is, and nobody else would let the UI down.
stextbox::~stextbox()
{
    // If another widget has the focus by now, the UI's position is left alone for its sake.
    if (smanager& manager = smanager::get_instance(); keyboard_top_ != 0 && !manager.get_curr_focus())
    {
        manager.stop_move_for_keyboard();
        manager.set_position(0, 0);
    }
}

void stextbox::apply_record(const sdata& record)
{
    slabel::apply_record(record);
    const auto& box = static_cast<const sdata_textbox&>(record);
    max_length_ = box.max_length;
    // This also puts the mask back to the default "*".
    set_is_password(box.password);
    set_is_multiline(box.box_multiline);
}

void stextbox::apply_painter(const spainter& painter)
{
    slabel::apply_painter(painter);
    keep_end_in_view(); // the painter's width comes after its text
}

void stextbox::set_is_password(bool password, std::string_view mask)
{
    password_ = password;
    mask_ = mask;
}

void stextbox::set_event_script(textbox_event event, std::string_view name)
{
    scripts_[static_cast<std::size_t>(event)] = name;
}

void stextbox::raise(textbox_event event, std::optional<std::string_view> text) const
{
    const auto index = static_cast<std::size_t>(event);
    script_textbox(*this, scripts_[index], event_words[index], text);
}

void stextbox::raise_keyboard(textbox_event event, std::int32_t target_y, std::uint32_t duration) const
{
    const auto index = static_cast<std::size_t>(event);
    script_textbox_keyboard_event(*this, scripts_[index], event_words[index], target_y, duration);
}

void stextbox::set_text_utf8(std::string_view text)
{
    text_ = cut_to_length(clib::until_zero(text), max_length_);
    show_text();
}

void stextbox::show_text()
{
    // One mask for each font item of the text: three items and "*" show as "***".
    clib::string masked;
    for (std::int32_t left = password_ ? font_util::get_font_item_len(text_) : 0; left > 0; --left)
        masked += mask_;
    // The label's own method is named because the override here would store the masks as the text.
    slabel::set_text_utf8(password_ ? masked : text_);
    keep_end_in_view();
    raise(textbox_event::change);
}

void stextbox::keep_end_in_view()
{
    // Text narrower than the box starts at the left. From equal width on it is held at the right,
    // so that its end and the cursor stay visible while the start runs out of the box.
    const sui_text_layout side = get_text_width() < get_width() ? sui_text_layout_left : sui_text_layout_right;
    set_layout((get_layout() & vertical_flags) | side);
}

void stextbox::insert_text(std::string_view text)
{
    // A handler may drop the last outside reference to the box, and members are still used after
    // it returns.
    const clib::ref<stextbox> self{this};
    text = clib::until_zero(text);
    if (text.empty())
        return;
    // A lone line feed in a single-line box is the Enter key and changes no text.
    if (text == "\n" && !get_is_multiline())
        return raise(textbox_event::enter);

    log_line_feeds(text);
    // A single-line box takes what precedes the first line feed: "ab\ncd" inserts "ab", raises
    // insert, change and enter in that order, and drops "cd".
    const std::string_view insertion = get_is_multiline() ? text : text.substr(0, text.find('\n'));
    // An insertion that doesn't fit is refused whole, not cut, and the handler hears of it by an
    // insert event without text. At the default limit of 20, a length of 18 takes 2 more but not
    // 3. The 64-bit sum cannot wrap.
    if (std::int64_t{font_util::get_character_len(insertion)} + get_character_len() > max_length_)
        return raise(textbox_event::insert);

    text_ += insertion;
    raise(textbox_event::insert, insertion);
    show_text();
    if (insertion.size() < text.size())
        raise(textbox_event::enter);
}

void stextbox::log_line_feeds(std::string_view text) const
{
    // The copy gives `%s` the closing zero that a view need not have.
    const clib::string logged{password_ ? "" : text};
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        clib::log::print_error("[textbox]insertText:%s\n len:%d, all len:%d is end", logged.c_str(),
                               static_cast<int>(at), static_cast<int>(text.size()));
}

void stextbox::delete_backward()
{
    if (text_.empty())
        return;
    const clib::ref<stextbox> self{this};
    // A copy, since the handler may change `text_` under a view.
    const clib::string character{std::string_view{text_}.substr(last_character(text_))};
    raise(textbox_event::erase, character);
    text_.resize(last_character(text_)); // the handler may have changed the text
    show_text();
}

bool stextbox::focus()
{
    const clib::ref<stextbox> self{this};
    smanager& manager = smanager::get_instance();
    // The previous box's unfocus handler may focus this very box. The check that follows then
    // finds the work done and avoids attaching and raising the event twice.
    if (const clib::ref<sbase> previous = manager.get_curr_focus(); previous && !focused_)
        previous->unfocus();
    if (focused_)
        return true;

    // The previous box's handler may have focused yet another. That one is not told, or it could go on for ever.
    if (const clib::ref<stextbox> other = dynamic_cast<stextbox*>(manager.get_curr_focus()))
        other->give_up_keyboard();

    // All state is in place before the focus event, so a handler that moves the focus on finds a
    // box that can be unfocused properly.
    attach_to_input_method();
    manager.set_curr_focus(this);
    manager.add_update(this);
    blink_time_ = 0;
    focused_ = true;
    engine::director::get_instance().set_keyboard_open(true);
    raise(textbox_event::focus);
    return true;
}

bool stextbox::unfocus()
{
    // Without this a repeated call, such as a cancelled touch on an idle box, would raise the
    // event again.
    if (!focused_)
        return false;
    const clib::ref<stextbox> self{this};
    give_up_keyboard();
    raise(textbox_event::unfocus);
    return false;
}

// Undoes `focus` without calling a script, which lets `focus` use it on another box without
// starting a chain of handlers.
void stextbox::give_up_keyboard()
{
    smanager& manager = smanager::get_instance();
    focused_ = false;
    blink_time_ = 0;
    manager.remove_update(this);
    // Another widget's focus must not be cleared here.
    if (is_current_focus())
        manager.set_curr_focus(nullptr);
    if (detach_from_input_method())
        engine::director::get_instance().set_keyboard_open(false);
}

bool stextbox::is_current_focus() const
{
    return smanager::get_instance().get_curr_focus() == this;
}

void stextbox::on_keyboard(const engine::keyboard_notification& notification)
{
    constexpr float milliseconds_per_second = 1000;
    const clib::ref<stextbox> self{this};
    // The notification counts in seconds: 0.25 becomes 250.
    const auto duration = clib::saturate<std::uint32_t>(notification.duration * milliseconds_per_second);
    const bool current = is_current_focus();

    switch (notification.event)
    {
    case engine::keyboard_event::will_show:
        keyboard_is_show_ = true;
        if (current)
        {
            keyboard_top_ = notification.end.y + notification.end.height;
            update_keyboard_will_show(duration);
        }
        break;
    case engine::keyboard_event::did_show:
        if (current)
            raise_keyboard(textbox_event::keyboard_did_show, 0, duration);
        break;
    case engine::keyboard_event::will_hide:
        keyboard_is_show_ = false;
        // The exchange comes first so that the height is forgotten in either case. The UI goes
        // back down even when the focus is already gone, but the script is told only while this
        // box has it.
        if (std::exchange(keyboard_top_, 0) != 0 || current) // losing the focus is what usually hides the keyboard
            smanager::get_instance().move_for_keyboard(0, clib::saturate<std::int32_t>(duration));
        if (current)
            raise_keyboard(textbox_event::keyboard_will_hide, 0, duration);
        break;
    case engine::keyboard_event::did_hide:
        if (current)
            raise_keyboard(textbox_event::keyboard_did_hide, 0, duration);
        break;
    }
}

void stextbox::update_keyboard_will_show(std::uint32_t duration)
{
    smanager& manager = smanager::get_instance();
    const engine::scene* scene = engine::director::get_instance().get_running_scene();
    const float units = engine::view::get_instance().get_content_scale_factor();

    // Heights in window units above the bottom of the view, with the UI not lifted.
    const float keyboard = keyboard_top_ / (scene ? scene->get_node_scale_y() : 1) * units;
    // Adding the manager's y takes out the present lift, so that repeated calls don't build on
    // each other.
    const float top = node_to_world().ty * units + static_cast<float>(manager.get_y());
    const float kept_clear = top + cursor_foot_ - keyboard_margin - keyboard_offset_;

    // A negative target lifts the UI. With the keyboard at 340, a cursor line kept clear at 300
    // gives -40, one at 350 gives 0, and one below the view counts as 0, so the lift never exceeds
    // the keyboard's height.
    const auto target_y =
        clib::saturate<std::int32_t>(kept_clear > keyboard ? 0 : std::max(kept_clear, 0.0F) - keyboard);
    manager.move_for_keyboard(target_y, clib::saturate<std::int32_t>(duration));
    raise_keyboard(textbox_event::keyboard_will_show, target_y, duration);
}

void stextbox::update_view()
{
    slabel::update_view();
    const float foot = get_text_end().y;
    // Text that grows or loses a line moves the cursor's foot, so the lift is worked out again,
    // without animation. The new foot is stored even when no keyboard is up.
    if (std::exchange(cursor_foot_, foot) != foot && keyboard_top_ != 0 && is_current_focus())
        update_keyboard_will_show(0);
}

void stextbox::draw(bool gray)
{
    slabel::draw(gray);
    // Zero means unfocused or not yet updated. After that the cursor shows for times 1 to 399,
    // hides from 400 to 799, and shows again at 800.
    if (blink_time_ == 0 || blink_time_ % blink_period >= blink_period / 2)
        return;

    constexpr std::uint32_t full_alpha = 0xff000000;
    const float units = engine::view::get_instance().get_content_scale_factor();
    const spoint end = get_text_end();
    const float x = (end.x + 1) / units;
    const float height = static_cast<float>(get_text_height()) * get_node_scale_y();
    const spoint cursor[] = {{x, end.y / units}, {x, (end.y + height) / units}};

    engine::renderer& renderer = engine::renderer::get_instance();
    renderer.set_line_width(1);
    // The cursor is opaque even when the font colour is translucent.
    renderer.draw_line_strip(cursor, engine::color::from_argb(get_font_color() | full_alpha), engine::blend_straight,
                             gray);
}

bool stextbox::on_touch_begin(touch_list touches)
{
    // Without an answer from the script, a touch on the box is taken.
    return check_touch(touches) && call_script_begin(touches).value_or(true);
}

bool stextbox::on_touch_end(touch_list touches)
{
    // A finger lifted outside the box counts as a cancel, which takes the focus away.
    if (!check_touch(touches))
        return on_touch_canel(touches);
    const bool handled = slabel::on_touch_end(touches);
    focus();
    return handled;
}

bool stextbox::on_touch_canel(touch_list)
{
    unfocus();
    return true;
}

} // namespace sui
