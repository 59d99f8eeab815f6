package com.morvane.fenra;

import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** The thread on which a phone raises its events, which is never the GL thread. */
public final class UiThread {
    private static final ExecutorService executor = Executors.newSingleThreadExecutor();

    private UiThread() {}

    public static void post(Runnable event) {
        executor.execute(event);
    }

    /** Returns when the event has been raised, so that what follows it keeps its order. */
    public static void run(Runnable event) throws InterruptedException, ExecutionException {
        executor.submit(event).get();
    }

    /** The thread ends after the events that are posted already. */
    public static void end() {
        executor.shutdown();
    }
}
