package com.morvane.fenra;

import java.nio.charset.StandardCharsets;
import java.util.StringJoiner;

/** Writes the requests that a desktop cannot serve to standard error. */
public final class Requests {
    private Requests() {}

    public static void log(String className, String method, Object... arguments) {
        StringJoiner line = new StringJoiner(", ", "I/" + className + ": " + method + "(", ")\n");
        for (Object argument : arguments) {
            line.add(String.valueOf(argument));
        }
        // One write, so that the line stays whole beside the library's log.
        byte[] bytes = line.toString().getBytes(StandardCharsets.UTF_8);
        System.err.write(bytes, 0, bytes.length);
        System.err.flush();
    }
}
