// The natives of the drawing surface: its context, its frames and its input. The Java side calls them on the GL thread.

#include "app/app_delegate.h"
#include "app/natives/natives.h"
#include "engine/director/director.h"
#include "engine/input/input_method.h"
#include "engine/input/touch_dispatcher.h"
#include "platform/java.h"

using engine::director;
using engine::input_method;
using engine::keyboard_event;

extern "C"
{

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
    {
        app::on_surface_created(width, height);
    }

    JNIEXPORT jboolean Java_com_morvane_fenra_Renderer_nativeRender(JNIEnv*, jclass)
    {
        director::get_instance().draw_frame();
        return !director::get_instance().has_ended();
    }

    JNIEXPORT jdouble Java_com_morvane_fenra_Renderer_nativeGetAnimationInterval(JNIEnv*, jclass)
    {
        return director::get_instance().get_animation_interval();
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeOnPause(JNIEnv*, jclass)
    {
        director::get_instance().enter_background();
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeOnResume(JNIEnv*, jclass)
    {
        director::get_instance().enter_foreground();
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeOnDestroy(JNIEnv*, jclass)
    {
        director::get_instance().terminate();
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y)
    {
        const engine::finger finger{id, {x, y}};
        engine::touch_dispatcher::get_instance().dispatch(static_cast<engine::touch_phase>(phase), {&finger, 1});
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeBackKey(JNIEnv*, jclass)
    {
        director::get_instance().press_back_key();
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeMenuKey(JNIEnv*, jclass)
    {
        director::get_instance().press_menu_key();
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeInsertText(JNIEnv* environment, jclass, jstring text)
    {
        if (const auto utf8 = platform::from_java(environment, text); utf8 && !utf8->empty())
            input_method::get_instance().insert_text(*utf8);
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeDeleteBackward(JNIEnv*, jclass)
    {
        input_method::get_instance().delete_backward();
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeKeyboardShow(JNIEnv*, jclass, jint height, jfloat seconds)
    {
        for (const keyboard_event event : {keyboard_event::will_show, keyboard_event::did_show})
            input_method::get_instance().notify_keyboard(event, static_cast<float>(height), seconds);
    }

    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeKeyboardHide(JNIEnv*, jclass, jfloat seconds)
    {
        for (const keyboard_event event : {keyboard_event::will_hide, keyboard_event::did_hide})
            input_method::get_instance().notify_keyboard(event, 0, seconds);
    }

} // extern "C"
