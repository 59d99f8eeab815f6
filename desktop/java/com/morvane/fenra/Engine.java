package com.morvane.fenra;

/** The library's start-up data and life cycle, and the camera and photo picker. */
public final class Engine {
    private static final int NO_PICTURE = 0;

    private Engine() {}

    public static native void nativeInit(String versionFile, String dataPath, String activityClassPath);

    public static native void nativeSetAssetSize(int bytes);

    public static native void nativeAddAssetFile(String name);

    public static native void nativeOnStop();

    public static native void nativeOnStart();

    private static native void nativePhotoResule(int result);

    public static boolean can_camera() {
        Requests.log("Engine", "can_camera");
        return false;
    }

    public static boolean can_photo() {
        Requests.log("Engine", "can_photo");
        return false;
    }

    public static boolean open_camera(int width, int height, String path) {
        return pick("open_camera", width, height, path);
    }

    public static boolean open_photo(int width, int height, String path) {
        return pick("open_photo", width, height, path);
    }

    /** A desktop has no picker, so the request ends as one that the user has cancelled. */
    private static boolean pick(String method, int width, int height, String path) {
        Requests.log("Engine", method, width, height, path);
        UiThread.post(() -> nativePhotoResule(NO_PICTURE));
        return true;
    }
}
