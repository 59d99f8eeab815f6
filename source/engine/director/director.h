// Runs the application: its launch, its frames, the background and the end. GL thread only.
#pragma once

#include "engine/director/application_delegate.h"
#include "engine/scene/scene.h"

#include <chrono>
#include <functional>
#include <optional>

namespace engine
{

class director
{
public:
    static director& get_instance();

    /// Calls `did_finish_launching` and returns; from then on the device calls `draw_frame`. The view has its frame
    /// size by now, and the delegate lives until the end.
    void launch(application_delegate& delegate);
    bool is_launched() const { return delegate_ != nullptr || ended_; }

    /// The old GL context is gone and a new one is current. Every texture is empty until it is loaded again.
    void on_new_context();

    /// One frame: the scheduled update, then the scene. Nothing in the background or after the end.
    void draw_frame();

    /// `update` is called at the start of every frame with the seconds since the last one.
    void schedule_update(std::function<void(float)> update) { update_ = std::move(update); }

    /// Stop and restart the frames, and tell the delegate. Time in the background is no frame's time.
    void enter_background();
    void enter_foreground();

    /// Asks for the end, which comes when the running frame, or else the next one, is drawn.
    void end() { end_requested_ = true; }

    /// Ends at once, outside a frame: calls `will_terminate`, then lets go of the scene and of all GL objects.
    void terminate();
    bool has_ended() const { return ended_; }

    /// The seconds from one frame to the next, for whoever paces them.
    double get_animation_interval() const { return animation_interval_; }
    void set_animation_interval(double seconds) { animation_interval_ = seconds; }

    void run_scene(clib::ref<scene> next) { scene_ = std::move(next); }
    scene* get_running_scene() const { return scene_.get(); }

    /// The running scene's content size in points; 0 x 0 without a scene.
    size get_scene_size() const { return scene_ ? scene_->get_content_size() : size{}; }

    void set_keypad_delegate(keypad_delegate* delegate) { keypad_ = delegate; }
    void press_back_key();
    void press_menu_key();

    void set_keyboard_open(bool open);

private:
    using clock = std::chrono::steady_clock;

    director() = default;

    float take_frame_time();

    application_delegate* delegate_ = nullptr;
    keypad_delegate* keypad_ = nullptr;
    std::function<void(float)> update_;
    clib::ref<scene> scene_;
    std::optional<clock::time_point> last_frame_;
    double animation_interval_ = 1.0 / 60;
    bool in_background_ = false;
    bool end_requested_ = false;
    bool ended_ = false;
};

} // namespace engine
