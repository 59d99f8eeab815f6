// What the Java side hands over at start-up, and the shell's own requests to it. The Java side writes before the
// renderer starts; after that any thread may read and ask.
#pragma once

#include <string>
#include <string_view>

namespace app
{

/// A null argument leaves its value as it was. The data path ends in "/".
void init_path(const char* version_file, const char* data_path, const char* activity_class_path);

/// The file whose existence says that the assets are extracted.
const std::string& jni_get_version_file_path();

/// The read root, into which the assets are extracted.
const std::string& jni_get_rom_data_path();

bool jni_external_storage_exist();
const std::string& jni_get_external_storage_asset_path();
const std::string& jni_get_external_storage_path();
const std::string& jni_get_mac_address();

/// Where data is saved is not the Java side's choice.
inline int jni_save_data_to_rom()
{
    return 0;
}

/// Shows a URL in the browser: through the activity that `init_path` named, and through the game's own.
void jni_open_browser(std::string_view url);
void jni_open_url(std::string_view url);

void jni_set_keyboard_open(bool open);

enum _reach_status : int
{
    reach_status_no,
    reach_status_wifi,
    reach_status_wwan
};

/// Asks the activity; no network when it cannot be asked.
_reach_status get_net_work();

/// The status that a value of the network receiver stands for.
_reach_status reach_status_of(int java_network);

} // namespace app
