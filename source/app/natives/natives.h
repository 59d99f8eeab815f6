// Every native that the library exports to the app's Java side, as that side declares it. The Java side finds them by
// name alone and passes what its own declarations say, so the definitions include this, and a test asks a real VM for
// each one's signature. The .cpp files say on which threads each may be called.
#pragma once

#include <jni.h>

extern "C"
{

    JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* reserved);

    // com.morvane.fenra.Engine
    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeInit(JNIEnv* environment, jclass, jstring version_file,
                                                            jstring data_path, jstring activity_class_path);
    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeSetAssetSize(JNIEnv*, jclass, jint bytes);
    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeAddAssetFile(JNIEnv* environment, jclass, jstring name);
    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeOnStop(JNIEnv*, jclass);
    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeOnStart(JNIEnv*, jclass);
    JNIEXPORT void Java_com_morvane_fenra_Engine_nativePhotoResule(JNIEnv*, jclass, jint result);

    // com.morvane.fenra.Device
    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetAssetRoot(JNIEnv* environment, jclass, jstring folder);
    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetExternalPaths(JNIEnv* environment, jclass,
                                                                        jstring storage_path, jstring asset_path);
    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetMacAddress(JNIEnv* environment, jclass, jstring address);
    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetDeviceInfo(JNIEnv* environment, jclass, jobject info);
    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetLocaleInfo(JNIEnv* environment, jclass, jobject locale);

    // com.morvane.fenra.Renderer
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height);
    JNIEXPORT jboolean Java_com_morvane_fenra_Renderer_nativeRender(JNIEnv*, jclass);
    JNIEXPORT jdouble Java_com_morvane_fenra_Renderer_nativeGetAnimationInterval(JNIEnv*, jclass);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeOnPause(JNIEnv*, jclass);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeOnResume(JNIEnv*, jclass);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeOnDestroy(JNIEnv*, jclass);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                               jfloat y);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeBackKey(JNIEnv*, jclass);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeMenuKey(JNIEnv*, jclass);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeInsertText(JNIEnv* environment, jclass, jstring text);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeDeleteBackward(JNIEnv*, jclass);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeKeyboardShow(JNIEnv*, jclass, jint height, jfloat seconds);
    JNIEXPORT void Java_com_morvane_fenra_Renderer_nativeKeyboardHide(JNIEnv*, jclass, jfloat seconds);

    // com.morvane.fenra.varnok.NetworkChangeReceiver
    JNIEXPORT void Java_com_morvane_fenra_varnok_NetworkChangeReceiver_nativeNetworkChange(JNIEnv*, jclass,
                                                                                           jint network);

    // com.morvane.fenra.WebViewManager
    JNIEXPORT void Java_com_morvane_fenra_WebViewManager_nativeOnPageStart(JNIEnv* environment, jclass, jint id,
                                                                           jstring url);
    JNIEXPORT void Java_com_morvane_fenra_WebViewManager_nativeOnPageFinished(JNIEnv* environment, jclass, jint id,
                                                                              jstring url);
    JNIEXPORT void Java_com_morvane_fenra_WebViewManager_nativeOnReceivedError(JNIEnv* environment, jclass, jint id,
                                                                               jint code, jstring description,
                                                                               jstring url);
    /// A page's zoom changed; nothing in the library follows it.
    JNIEXPORT void Java_com_morvane_fenra_WebViewManager_nativeOnScaleChange(JNIEnv*, jclass, jint id, jfloat old_scale,
                                                                             jfloat new_scale);

} // extern "C"
