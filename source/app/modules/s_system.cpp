/*
 * Registers the script functions that switch logging, report reachability and describe the device
 * and its locale. The device and locale functions share one list of fields each, and a template
 * argument picks how every text in it is written: as GBK, as UTF-8 or as an MD5 digest. The values
 * come from the app_device and app_locale singletons and are read when the script calls, so
 * nothing is stored here.
 */
#include "app/modules/modules.h"
#include "app/services/device_records.h"
#include "app/services/reachability.h"
#include "bind/module.h"
#include "clib/log/log.h"
#include "clib/math/hash.h"
#include "clib/system/system.h"
#include "sui/font/convert.h"

namespace
{

using app::reachability_manager;

/// The forms in which scripts get a field. What cannot be converted or digested is empty.
using text_form = clib::string (*)(std::string_view);

// A plain copy. It exists so that unconverted text has the same signature as the other forms and
// can be passed as a text_form.
clib::string as_utf8(std::string_view text)
{
    return clib::string{text};
}

clib::string as_digest(std::string_view text)
{
    clib::string digest;
    // Only the text before the first zero counts, so trailing padding or leftovers behind a
    // terminator do not change the digest.
    clib::math::md5(clib::as_bytes(clib::until_zero(text)), digest);
    return digest;
}

// Form is a template argument and the returned lambda captures nothing, so each form becomes a
// function of its own. A field added here turns up in all three variants at once.
template <text_form Form>
auto get_device_info()
{
    return [](clib::lua_table& table)
    {
        const app::app_device& device = app::app_device::get_instance();
        table.set("name", Form(device.name))
            .set("model", Form(device.model))
            .set("serial", Form(device.serial))
            .set("macaddress", Form(device.mac_address))
            .set("wifi_macaddress", Form(device.wifi_mac_address))
            .set("sim_countrycode", Form(device.sim_country_code))
            .set("sim_serial", Form(device.sim_serial))
            .set("cpu_serial", Form(device.cpu_serial))
            .set("cpu_model", Form(device.cpu_model))
            .set("system_name", Form(device.system_name))
            .set("system_version", Form(device.system_version))
            .set("identifier", Form(device.identifier))
            .set("identifierForVendor", Form(device.identifier_for_vendor));
    };
}

template <text_form Form>
auto get_locale_info()
{
    return [](clib::lua_table& table)
    {
        const app::app_locale& locale = app::app_locale::get_instance();
        table.set("country", Form(locale.country))
            .set("language", Form(locale.language))
            .set("displayname", Form(locale.display_name))
            .set("currencycode", Form(locale.currency_code))
            .set("currencysymbol", Form(locale.currency_symbol));
    };
}

/// Wrong arguments give nil, not an error.
int getinfo(lua_State* L)
{
    // lua_isstring also accepts numbers, so getinfo(5) asks for "5". A second argument, even nil,
    // makes the count 2 and the answer nil.
    const bool has_name = lua_gettop(L) == 1 && lua_isstring(L, 1);
    // lua_pushstring pushes nil for a null pointer, which covers both the wrong arguments and a
    // null answer from the lookup.
    lua_pushstring(L, has_name ? clib::system::getinfo(lua_tostring(L, 1)) : nullptr);
    return 1;
}

} // namespace

int luaopen_s_system(lua_State* L)
{
    bind::module module{L, "s_system"};
    module.constant("reach_status_no", app::reach_status_no)
        .constant("reach_status_wifi", app::reach_status_wifi)
        .constant("reach_status_wwan", app::reach_status_wwan);

    module.function<[](bool on) { clib::log::start_debug_error(on); }>("start_debug_error");
    module.function<[](bool on) { clib::log::start_debug_warning(on); }>("start_debug_warning");
    module.function<[](bool on) { clib::log::start_debug_log(on); }>("start_debug_log");
    module.function<[](bool on) { clib::log::start_debug_file(on); }>("start_debug_file");
    module.function<[](std::string_view name) { reachability_manager::get_instance().set_script_internet(name); }>(
        "set_reach_internet_script");
    module.function<[] { return reachability_manager::get_instance().get_internet_status(); }>("get_reach_internet");

    module.function<&get_device_info<sui::utf8_to_gbk>>("get_device_info_gbk");
    module.function<&get_device_info<as_utf8>>("get_device_info_utf8");
    module.function<&get_device_info<as_digest>>("get_device_info_encrypt");
    module.function<&get_locale_info<sui::utf8_to_gbk>>("get_locale_info_gbk");
    module.function<&get_locale_info<as_utf8>>("get_locale_info_utf8");
    module.function<&get_locale_info<as_digest>>("get_locale_info_encrypt");
    // Registered as native because it inspects the raw Lua stack itself to count its arguments.
    module.native<&getinfo>("getinfo");
    return module.open();
}
