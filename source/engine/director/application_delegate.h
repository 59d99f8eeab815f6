// What the engine tells and asks the application. Every call comes on the GL thread.
#pragma once

namespace engine
{

class application_delegate
{
public:
    virtual ~application_delegate() = default;

    virtual void did_finish_launching() = 0;
    virtual void did_enter_background() = 0;
    virtual void will_enter_foreground() = 0;

    /// The director's loop is over: the last frame is drawn, and the GL context is still there.
    virtual void will_terminate() = 0;

    /// Opens or closes the device's soft keyboard.
    virtual void set_keyboard_open(bool open) = 0;
};

/// Receives the device's hardware keys.
class keypad_delegate
{
public:
    virtual ~keypad_delegate() = default;

    virtual void on_back_key() = 0;
    virtual void on_menu_key() = 0;
};

} // namespace engine
