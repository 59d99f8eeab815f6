package com.morvane.fenra.varnok;

/** Follows the network: -1 is none, 0 wifi and 1 mobile. */
public final class NetworkChangeReceiver {
    private static volatile int network = 0;

    private NetworkChangeReceiver() {}

    private static native void nativeNetworkChange(int network);

    public static int current() {
        return network;
    }

    public static void onReceive(int newNetwork) {
        network = newNetwork;
        nativeNetworkChange(newNetwork);
    }
}
