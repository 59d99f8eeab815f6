// Carries typed text and the soft keyboard's movements to the text fields. GL thread only.
#pragma once

#include "clib/memory/containers.h"
#include "engine/base/geometry.h"

namespace engine
{

enum class keyboard_event
{
    will_show,
    did_show,
    will_hide,
    did_hide,
};

struct keyboard_notification
{
    keyboard_event event;
    rect end;       ///< where the keyboard comes to rest, in points from the view's bottom left corner
    float duration; ///< seconds
};

/// A text field. It is known to the input method for as long as it lives.
class input_delegate
{
public:
    input_delegate();
    input_delegate(const input_delegate&) = delete;
    input_delegate& operator=(const input_delegate&) = delete;
    virtual ~input_delegate();

    /// Makes this the one field that is typed into.
    void attach_to_input_method();

    /// False when this is not the attached field.
    bool detach_from_input_method();

    /// For the attached field only. Text is UTF-8, and Enter is "\n".
    virtual void insert_text(std::string_view text) = 0;
    virtual void delete_backward() = 0;
    virtual std::string_view get_content_text() = 0;

    /// For every field.
    virtual void on_keyboard(const keyboard_notification& notification) = 0;
};

/// The device's side. Fields open and close the keyboard with `director::set_keyboard_open`.
class input_method
{
public:
    static input_method& get_instance();

    void insert_text(std::string_view text);
    void delete_backward();

    /// Empty when no field is attached.
    std::string_view get_content_text();

    /// `height` is the part of the surface that the keyboard will cover, in pixels; 0 when it hides.
    void notify_keyboard(keyboard_event event, float height, float duration);

private:
    friend class input_delegate;

    input_method() = default;

    clib::vector<input_delegate*> delegates_;
    input_delegate* attached_ = nullptr;
};

} // namespace engine
