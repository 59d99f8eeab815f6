// The natives through which the Java side loads the library and describes the app and the device, before the renderer
// starts, and those of the activity's life cycle. They run on whichever Java thread calls them.

#include "app/application.h"
#include "app/extraction.h"
#include "app/jni_bridge.h"
#include "app/natives/natives.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/java.h"

#include <clocale>

namespace
{

using platform::from_java;

// The pointer borrows the text of the optional and is null when there is none. The callers below
// pass temporaries, which live until the end of the full call, so a callee must copy whatever it
// wants to keep.
const char* text_or_null(const std::optional<std::string>& text)
{
    return text ? text->c_str() : nullptr;
}

// Folders end in a slash so that a file name can simply be appended: "/data/game" becomes
// "/data/game/". An empty or missing path stays empty, since a lone slash would mean the root of
// the file system.
std::string folder_from_java(JNIEnv* environment, jstring path)
{
    std::string folder = from_java(environment, path).value_or("");
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace

extern "C"
{

    // The VM calls this by its fixed name when the library is loaded, before Java code can use the
    // other natives that way.
    JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
    {
        // Kept because a JNIEnv belongs to one thread, while the VM pointer serves to get one on
        // any thread.
        platform::set_java_vm(vm);
        std::setlocale(LC_NUMERIC, "C"); // the VM has taken the user's locale, in which Lua might not read "0.5"
        // The VM refuses to load the library if it does not support the version returned here.
        return platform::jni_version;
    }

    // As with the other natives, the exported name spells out the Java package, class and method,
    // so a rename on either side has to be made on both.
    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeInit(JNIEnv* environment, jclass, jstring version_file,
                                                            jstring data_path, jstring activity_class_path)
    {
        // Without an environment no string can be read, so nothing is set up. A missing string is
        // passed on as null, not as empty text.
        if (environment)
            app::init_path(text_or_null(from_java(environment, version_file)),
                           text_or_null(from_java(environment, data_path)),
                           text_or_null(from_java(environment, activity_class_path)));
    }

    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeSetAssetSize(JNIEnv*, jclass, jint bytes)
    {
        app::set_asset_file_size(bytes);
    }

    // Takes one name per call, so the Java side calls it once for every file it wants to add.
    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeAddAssetFile(JNIEnv* environment, jclass, jstring name)
    {
        app::add_asset_file(text_or_null(from_java(environment, name)));
    }

    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeOnStop(JNIEnv*, jclass)
    {
        app::application::get_instance().on_stop();
    }

    // The activity's start is passed on as a restart, the counterpart of on_stop above.
    JNIEXPORT void Java_com_morvane_fenra_Engine_nativeOnStart(JNIEnv*, jclass)
    {
        app::application::get_instance().on_restart();
    }

    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetAssetRoot(JNIEnv* environment, jclass, jstring folder)
    {
        platform::asset_manager::get_instance().set_root(folder_from_java(environment, folder));
    }

    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetExternalPaths(JNIEnv* environment, jclass,
                                                                        jstring storage_path, jstring asset_path)
    {
        platform::device& device = platform::device::get_instance();
        device.external_storage_path = folder_from_java(environment, storage_path);
        device.external_asset_path = folder_from_java(environment, asset_path);
    }

    // Sets the device's own mac_address, which is separate from the one inside info, so
    // nativeSetDeviceInfo does not overwrite it. A missing address becomes empty text.
    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetMacAddress(JNIEnv* environment, jclass, jstring address)
    {
        platform::device::get_instance().mac_address = from_java(environment, address).value_or("");
    }

    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetDeviceInfo(JNIEnv* environment, jclass, jobject info)
    {
        // Fields are looked up by name at run time. The names must match the Java class letter for
        // letter, including the small c in mcpuModel, and must survive any renaming of the Java
        // code by a shrinker.
        const auto field = [&](const char* name) { return platform::read_text_field(environment, info, name); };
        // Replaces the whole record, so nothing from an earlier call is left over. The two
        // identifiers have no Java field here and are set to empty.
        platform::device::get_instance().info = {.name = field("mName"),
                                                 .model = field("mModel"),
                                                 .serial = field("mSerial"),
                                                 .mac_address = field("mMacAddress"),
                                                 .wifi_mac_address = field("mWifiMacAddress"),
                                                 .sim_country_code = field("mSimCountryCode"),
                                                 .sim_serial = field("mSimSerial"),
                                                 .cpu_serial = field("mCpuSerial"),
                                                 .cpu_model = field("mcpuModel"),
                                                 .system_name = field("mSystemName"),
                                                 .system_version = field("mSystemVersion"),
                                                 .identifier = {},
                                                 .identifier_for_vendor = {}};
    }

    JNIEXPORT void Java_com_morvane_fenra_Device_nativeSetLocaleInfo(JNIEnv* environment, jclass, jobject locale)
    {
        // The same lookup by name as for the device, this time on the locale object; these names
        // too have to match the Java class exactly.
        const auto field = [&](const char* name) { return platform::read_text_field(environment, locale, name); };
        // Assigned as one record, so a second call, for instance after a change of language,
        // replaces all five texts together.
        platform::device::get_instance().locale = {.country = field("mCountry"),
                                                   .language = field("mLanguage"),
                                                   .display_name = field("mDisplayName"),
                                                   .currency_code = field("mCurrencyCode"),
                                                   .currency_symbol = field("mCurrencySymbol")};
    }

} // extern "C"
