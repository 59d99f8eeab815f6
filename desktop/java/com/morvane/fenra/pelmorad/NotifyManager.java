package com.morvane.fenra.pelmorad;

import com.morvane.fenra.Requests;

/** Local notifications, which a desktop only logs. */
public final class NotifyManager {
    private NotifyManager() {}

    public static boolean add(int id, int time, String title, String text, String action, int repeat, int flags) {
        return log("add", id, time, title, text, action, repeat, flags);
    }

    public static boolean remove(int id) {
        return log("remove", id);
    }

    public static boolean clear() {
        return log("clear");
    }

    private static boolean log(String method, Object... arguments) {
        Requests.log("NotifyManager", method, arguments);
        return true;
    }
}
