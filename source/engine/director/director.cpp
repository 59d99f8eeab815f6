/*
 * Turns the device's calls into the application's life: a frame runs the scheduled update, then
 * renders the scene between the renderer's begin and end. Launch, background and end are passed on
 * to the delegate. The flags for background and end hold the frames back, and a requested end
 * waits until a frame is finished. Termination is final, since nothing clears its flag.
 */
#include "engine/director/director.h"

#include "engine/render/gl_objects.h"
#include "engine/render/renderer.h"

namespace engine
{

director& director::get_instance()
{
    static director& instance = *new director; // never destroyed: other statics use the engine in their destructors
    return instance;
}

void director::launch(application_delegate& delegate)
{
    delegate_ = &delegate;
    delegate.did_finish_launching();
}

void director::on_new_context()
{
    gl_context::abandon();
    renderer::get_instance().release_gl_objects();
}

void director::draw_frame()
{
    if (in_background_ || ended_)
        return;

    const float seconds = take_frame_time();
    if (update_)
        update_(seconds);

    renderer& painter = renderer::get_instance();
    painter.begin_frame();
    // The local reference keeps the scene alive while it renders, even if that replaces the
    // running scene.
    if (const clib::ref<scene> shown = scene_)
        shown->render();
    painter.end_frame();

    if (end_requested_)
        terminate();
}

float director::take_frame_time()
{
    // With no last frame, at the start or after the background, `now` is subtracted from itself
    // and the update gets 0 seconds.
    const clock::time_point now = clock::now();
    return std::chrono::duration<float>(now - std::exchange(last_frame_, now).value_or(now)).count();
}

void director::enter_background()
{
    if (std::exchange(in_background_, true))
        return;
    last_frame_.reset();
    if (delegate_)
        delegate_->did_enter_background();
}

void director::enter_foreground()
{
    if (std::exchange(in_background_, false) && delegate_)
        delegate_->will_enter_foreground();
}

void director::terminate()
{
    if (std::exchange(ended_, true))
        return;
    if (delegate_)
        delegate_->will_terminate();

    // These go only after `will_terminate`, which may still use them.
    delegate_ = nullptr;
    keypad_ = nullptr;
    update_ = nullptr;
    scene_.reset();
    renderer::get_instance().release_gl_objects();
    gl_context::abandon(); // whatever still holds a texture may outlive the context
}

void director::press_back_key()
{
    if (keypad_)
        keypad_->on_back_key();
}

void director::press_menu_key()
{
    if (keypad_)
        keypad_->on_menu_key();
}

void director::set_keyboard_open(bool open)
{
    if (delegate_)
        delegate_->set_keyboard_open(open);
}

} // namespace engine
