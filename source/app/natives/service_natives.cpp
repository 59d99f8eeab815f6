// The natives through which the platform's services report. They run on Java threads, so each copies what it is given
// and leaves the rest to the GL thread.

#include "app/natives/natives.h"
#include "app/platform_events.h"
#include "app/services/picker.h"
#include "app/services/reachability.h"
#include "app/services/web_view.h"
#include "platform/java.h"

using app::post_platform_event;
using platform::from_java;
using sweb::sweb_view_manager;

extern "C"
{

    JNIEXPORT void Java_com_morvane_fenra_Engine_nativePhotoResule(JNIEnv*, jclass, jint result)
    {
        post_platform_event([result] { spicker::spicker_manager::get_instance().on_result(result != 0); });
    }

    JNIEXPORT void Java_com_morvane_fenra_varnok_NetworkChangeReceiver_nativeNetworkChange(JNIEnv*, jclass,
                                                                                           jint network)
    {
        post_platform_event([status = app::reach_status_of(network)]
                            { app::reachability_manager::get_instance().on_update_internet(status); });
    }

    JNIEXPORT void Java_com_morvane_fenra_WebViewManager_nativeOnPageStart(JNIEnv* environment, jclass, jint id,
                                                                           jstring url)
    {
        post_platform_event([id, url = from_java(environment, url)]
                            { sweb_view_manager::get_instance().on_load_started(id, url); });
    }

    JNIEXPORT void Java_com_morvane_fenra_WebViewManager_nativeOnPageFinished(JNIEnv* environment, jclass, jint id,
                                                                              jstring url)
    {
        if (url)
            post_platform_event([id, url = from_java(environment, url)]
                                { sweb_view_manager::get_instance().on_load_finished(id, url); });
    }

    JNIEXPORT void Java_com_morvane_fenra_WebViewManager_nativeOnReceivedError(JNIEnv* environment, jclass, jint id,
                                                                               jint code, jstring description,
                                                                               jstring url)
    {
        post_platform_event([id, code, error = from_java(environment, description), url = from_java(environment, url)]
                            { sweb_view_manager::get_instance().on_load_failed(id, url, code, error); });
    }

    JNIEXPORT void Java_com_morvane_fenra_WebViewManager_nativeOnScaleChange(JNIEnv*, jclass, jint, jfloat, jfloat) {}

} // extern "C"
