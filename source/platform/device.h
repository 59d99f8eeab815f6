// What the Java side says about the device. It is written once, before the renderer starts; any thread may then read.
#pragma once

#include <string>

namespace platform
{

struct device_info
{
    std::string name;
    std::string model;
    std::string serial;
    std::string mac_address;
    std::string wifi_mac_address;
    std::string sim_country_code;
    std::string sim_serial;
    std::string cpu_serial;
    std::string cpu_model;
    std::string system_name;
    std::string system_version;
    std::string identifier;            ///< never filled on this platform
    std::string identifier_for_vendor; ///< never filled on this platform
};

struct locale_info
{
    std::string country;
    std::string language;
    std::string display_name;
    std::string currency_code;
    std::string currency_symbol;
};

struct device
{
    static device& get_instance();

    device_info info;
    locale_info locale;
    std::string mac_address;

    /// Both end in "/", and are empty on a device without external storage.
    std::string external_storage_path;
    std::string external_asset_path;
};

} // namespace platform
