/*
 * Carries surface, life-cycle, keyboard and notification events to the director, the application,
 * the audio engine and JNI. The first surface launches the director with a delegate, whose
 * `did_finish_launching` sets up the application and schedules its frame.
 */
#include "app/app_delegate.h"

#include "app/application.h"
#include "app/extraction.h"
#include "app/jni_bridge.h"
#include "clib/log/log.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/director/view.h"

namespace app
{

void on_surface_created(int width, int height)
{
    engine::director& director = engine::director::get_instance();
    if (director.is_launched())
    {
        director.on_new_context();
        application::get_instance().on_context_lost();
        return;
    }

    const bool first_start = jni_is_onzip_all_asset_file();
    // Set before the launch, since the frame reads it: 0 brings up the loading screen, and 1 leads
    // straight to the start of the game.
    application::onzip_set_process(first_start ? 0.0f : 1.0f);

    // Static, so that it outlives this call.
    static app_delegate delegate;
    engine::view::get_instance().set_frame_size({static_cast<float>(width), static_cast<float>(height)});
    director.launch(delegate);

    // The callback just stores an atomic, so progress may be reported from another thread.
    if (first_start)
        jni_onzip_all_asset_file(application::onzip_set_process);
}

// The order matters: scripts are loaded through the paths, the first script runs before the
// network exists, and the frame is scheduled last because it uses what `on_create` builds.
void app_delegate::did_finish_launching()
{
    application& application = application::get_instance();
    engine::director& director = engine::director::get_instance();

    application.init_path_system();
    application.init_script("platform/init.sd");
    director.set_animation_interval(1.0 / 60);
    clib::set_log_dir("log/");
    application.on_create();
    director.schedule_update([&application](float seconds) { application.update(seconds); });
}

void app_delegate::did_enter_background()
{
    engine::audio_engine::get_instance().enter_background();
}

void app_delegate::will_enter_foreground()
{
    engine::audio_engine::get_instance().enter_foreground();
}

void app_delegate::will_terminate()
{
    application::get_instance().on_exit();
}

void app_delegate::set_keyboard_open(bool open)
{
    jni_set_keyboard_open(open);
}

void app_delegate::did_register_remote_notifications(const char* token)
{
    application::get_instance().on_register_remote_notifications_success(token);
}

void app_delegate::did_fail_to_register_remote_notifications(const char* error)
{
    application::get_instance().on_register_remote_notifications_fail(error);
}

} // namespace app
