// A label that is typed into. It has a cursor at the end of its text, and keeps that above the soft keyboard by lifting
// the whole UI. GL thread only.
#pragma once

#include "engine/input/input_method.h"
#include "sui/widget/slabel.h"

#include <array>

namespace sui
{

/// The events for which a text box keeps the dotted name of a Lua function.
enum class textbox_event : std::uint8_t
{
    focus,
    unfocus,
    enter,
    insert,
    erase,
    change,
    keyboard_will_show,
    keyboard_did_show,
    keyboard_will_hide,
    keyboard_did_hide,
};

class stextbox final : public slabel, public engine::input_delegate
{
public:
    stextbox();
    ~stextbox() override;

    static bool keyboard_is_show() { return keyboard_is_show_; }

    /// The text is cut to the longest length allowed. It reads as it was typed, also while it is masked.
    void set_text_utf8(std::string_view text) override;
    std::string_view get_text_utf8() const override { return text_; }

    /// From the next change of the text on, `mask` is shown for each character.
    void set_is_password(bool password, std::string_view mask = "*");
    bool get_is_password() const { return password_; }

    /// As a display length (see `font_util`). Text that is there already stays.
    void set_max_length(std::uint32_t length) { max_length_ = length; }
    std::uint32_t get_max_length() const { return max_length_; }

    /// More room between the cursor and the keyboard.
    void set_keyboard_offy(float room) { keyboard_offset_ = room; }
    float get_keyboard_offy() const { return keyboard_offset_; }

    void set_event_script(textbox_event event, std::string_view name);

    /// Takes the keyboard, from another box if need be. Always true.
    bool focus();

    /// Always false.
    bool unfocus() override;

    void update(std::uint32_t frame_time) override { blink_time_ += frame_time; }

    bool on_touch_begin(touch_list touches) override;
    bool on_touch_end(touch_list touches) override;
    bool on_touch_canel(touch_list touches) override;

    void insert_text(std::string_view text) override;
    void delete_backward() override;
    std::string_view get_content_text() override { return text_; }
    void on_keyboard(const engine::keyboard_notification& notification) override;

private:
    static constexpr std::size_t event_count = static_cast<std::size_t>(textbox_event::keyboard_did_hide) + 1;

    void apply_record(const sdata& record) override;
    void apply_painter(const spainter& painter) override;
    void update_view() override;
    void draw(bool gray) override;

    void show_text();
    void keep_end_in_view();
    void log_line_feeds(std::string_view text) const;
    void give_up_keyboard();
    bool is_current_focus() const;

    /// Lifts the UI as far as the cursor needs.
    void update_keyboard_will_show(std::uint32_t duration);

    void raise(textbox_event event, std::optional<std::string_view> text = std::nullopt) const;
    void raise_keyboard(textbox_event event, std::int32_t target_y, std::uint32_t duration) const;

    static inline bool keyboard_is_show_ = false;

    clib::string text_;
    clib::string mask_ = "*";
    bool password_ = false;
    bool focused_ = false;
    std::uint32_t max_length_ = 20;
    std::uint32_t blink_time_ = 0; ///< since it took the focus
    float cursor_foot_ = 0;        ///< the y of `get_text_end` at the last layout
    float keyboard_top_ = 0;       ///< in points; 0 unless the keyboard came up for this box
    float keyboard_offset_ = 0;
    std::array<clib::string, event_count> scripts_;
};

} // namespace sui
