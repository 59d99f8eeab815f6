package com.morvane.fenra;

/** Tells the library about the device. A desktop's details are made up, and the same everywhere. */
public final class Device {
    /** The library reads these fields by name. */
    static final class Info {
        final String mName = "Fenra desktop";
        final String mModel = "Desktop 1";
        final String mSerial = "FENRA0001";
        final String mMacAddress = "02:00:00:00:00:01";
        final String mWifiMacAddress = "02:00:00:00:00:02";
        final String mSimCountryCode = "cn";
        final String mSimSerial = "89860000000000000001";
        final String mCpuSerial = "0000000000000001";
        final String mcpuModel = "Desktop CPU";
        final String mSystemName = "Linux";
        final String mSystemVersion = "1.0";
    }

    /** The library reads these fields by name. */
    static final class Locale {
        final String mCountry = "CN";
        final String mLanguage = "zh";
        final String mDisplayName = "中文 (中国)";
        final String mCurrencyCode = "CNY";
        final String mCurrencySymbol = "￥";
    }

    private Device() {}

    public static void describe(String assetRoot) {
        Info info = new Info();
        nativeSetAssetRoot(assetRoot);
        nativeSetExternalPaths("", "");
        nativeSetMacAddress(info.mMacAddress);
        nativeSetDeviceInfo(info);
        nativeSetLocaleInfo(new Locale());
    }

    private static native void nativeSetAssetRoot(String folder);

    private static native void nativeSetExternalPaths(String storagePath, String assetPath);

    private static native void nativeSetMacAddress(String address);

    private static native void nativeSetDeviceInfo(Object info);

    private static native void nativeSetLocaleInfo(Object locale);
}
