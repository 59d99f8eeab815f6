package com.morvane.fenra;

import java.nio.charset.StandardCharsets;

/** The drawing surface and its input. Everything here is called on the GL thread. */
public final class Renderer {
    private static boolean keyboardOpen;

    private Renderer() {}

    /** Called for the first GL context, and again for each one that replaces a lost one. */
    public static native void nativeInit(int width, int height);

    /** Runs and draws one frame; false once the app has ended. */
    public static native boolean nativeRender();

    /** The time that the app wants between two frames, in seconds. */
    public static native double nativeGetAnimationInterval();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    /** Ends the app, unless it has ended by itself. */
    public static native void nativeOnDestroy();

    /** The phase is 0 down, 1 move, 2 up or 3 cancel; the position is in pixels from the top left. */
    public static native void nativeTouch(int phase, int id, float x, float y);

    public static native void nativeBackKey();

    public static native void nativeMenuKey();

    public static native void nativeInsertText(String text);

    public static native void nativeDeleteBackward();

    /** The height is in pixels. */
    public static native void nativeKeyboardShow(int height, float seconds);

    public static native void nativeKeyboardHide(float seconds);

    public static void insertText(byte[] utf8) {
        nativeInsertText(new String(utf8, StandardCharsets.UTF_8));
    }

    /** Called by the library when a text box takes or loses the focus. */
    public static void setKeyboardOpen(boolean open) {
        keyboardOpen = open;
    }

    public static boolean isKeyboardOpen() {
        return keyboardOpen;
    }
}
