/*
 * Stores the paths and the activity class that Java hands over, and wraps the shell's calls to
 * static Java methods. `init_path` has to run first, since the getters return references to the
 * stored strings, and the browser and network calls look up the activity by the stored name. The
 * device's own paths come from `platform::device` instead.
 */
#include "app/jni_bridge.h"

#include "platform/device.h"
#include "platform/java.h"

namespace app
{
namespace
{

constexpr int java_no_network = -1;
constexpr int java_wifi = 0;
constexpr int java_mobile = 1;

std::string gversion_file_path_;
std::string grom_data_path_;
std::string ggame_active_class_name_;

void open_browser(const char* activity_class_path, std::string_view url)
{
    // The signature must match the Java declaration exactly: one String in, nothing back.
    platform::static_method{activity_class_path, "openBrowser", "(Ljava/lang/String;)V"}.call({url});
}

} // namespace

void init_path(const char* version_file, const char* data_path, const char* activity_class_path)
{
    // The text is copied into a string here, so the caller may release its characters afterwards.
    if (version_file)
        gversion_file_path_ = version_file;
    if (data_path)
        grom_data_path_ = data_path;
    if (activity_class_path)
        ggame_active_class_name_ = activity_class_path;
}

const std::string& jni_get_version_file_path()
{
    return gversion_file_path_;
}

const std::string& jni_get_rom_data_path()
{
    return grom_data_path_;
}

bool jni_external_storage_exist()
{
    // Storage counts as present when a path to it is known; the disk itself is not looked at.
    return !jni_get_external_storage_asset_path().empty();
}

const std::string& jni_get_external_storage_asset_path()
{
    return platform::device::get_instance().external_asset_path;
}

const std::string& jni_get_external_storage_path()
{
    return platform::device::get_instance().external_storage_path;
}

const std::string& jni_get_mac_address()
{
    return platform::device::get_instance().mac_address;
}

void jni_open_browser(std::string_view url)
{
    open_browser(ggame_active_class_name_.c_str(), url);
}

void jni_open_url(std::string_view url)
{
    open_browser("com/morvane/fenra/pelmorad/GameActivity", url);
}

void jni_set_keyboard_open(bool open)
{
    platform::static_method{"com/morvane/fenra/Renderer", "setKeyboardOpen", "(Z)V"}.call({open});
}

_reach_status get_net_work()
{
    // A call that yields no value is treated like the answer -1, and so ends as `reach_status_no`.
    const int network = platform::static_method{ggame_active_class_name_.c_str(), "get_network", "()I"}.call().value_or(
        java_no_network);
    // Answers below -1 count as mobile here: -2 gives `reach_status_wwan`, while -1 goes on to
    // `reach_status_of` and gives `reach_status_no`. Given -2 directly, `reach_status_of` would
    // say no network.
    return network < java_no_network ? reach_status_wwan : reach_status_of(network);
}

_reach_status reach_status_of(int java_network)
{
    if (java_network == java_wifi)
        return reach_status_wifi;
    // Every value other than 0 and 1 means no network, so 2 gives `reach_status_no`.
    return java_network == java_mobile ? reach_status_wwan : reach_status_no;
}

} // namespace app
