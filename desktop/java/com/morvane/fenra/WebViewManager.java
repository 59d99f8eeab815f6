package com.morvane.fenra;

import java.util.HashMap;
import java.util.Map;

/** Web views without pages: each call is logged, and answers whether its view exists. Called on the GL thread. */
public final class WebViewManager {
    private static final int ERROR_HOST_LOOKUP = -2;

    /** Whether it is shown, for each view that exists. */
    private static final Map<Integer, Boolean> views = new HashMap<>();

    private WebViewManager() {}

    private static native void nativeOnPageStart(int id, String url);

    private static native void nativeOnPageFinished(int id, String url);

    private static native void nativeOnReceivedError(int id, int code, String description, String url);

    private static native void nativeOnScaleChange(int id, float oldScale, float newScale);

    public static boolean create(int id) {
        log("create", id);
        return views.putIfAbsent(id, false) == null;
    }

    public static boolean remove(int id) {
        log("remove", id);
        return views.remove(id) != null;
    }

    public static boolean show(int id, float x, float y, float width, float height, boolean visible) {
        log("show", id, x, y, width, height, visible);
        return views.replace(id, visible) != null;
    }

    public static boolean hide(int id) {
        log("hide", id);
        return views.replace(id, false) != null;
    }

    public static boolean is_show(int id) {
        log("is_show", id);
        return views.getOrDefault(id, false);
    }

    public static boolean can_go_back(int id) {
        log("can_go_back", id);
        return false;
    }

    public static boolean can_go_forward(int id) {
        log("can_go_forward", id);
        return false;
    }

    public static boolean go_back(int id) {
        log("go_back", id);
        return views.containsKey(id);
    }

    public static boolean go_forward(int id) {
        log("go_forward", id);
        return views.containsKey(id);
    }

    public static boolean reload(int id) {
        log("reload", id);
        return views.containsKey(id);
    }

    public static boolean eval_script(int id, String code) {
        log("eval_script", id, code);
        return views.containsKey(id);
    }

    public static boolean load_data(int id, String data, String baseUrl) {
        log("load_data", id, data, baseUrl);
        return views.containsKey(id);
    }

    public static boolean request(int id, String url) {
        log("request", id, url);
        if (!views.containsKey(id)) {
            return false;
        }
        UiThread.post(() -> answer(id, url));
        return true;
    }

    private static void answer(int id, String url) {
        if (url.startsWith("fail:")) {
            nativeOnReceivedError(id, ERROR_HOST_LOOKUP, "the page could not be loaded", url);
        } else {
            nativeOnPageStart(id, url);
            nativeOnPageFinished(id, url);
        }
    }

    private static void log(String method, Object... arguments) {
        Requests.log("WebViewManager", method, arguments);
    }
}
