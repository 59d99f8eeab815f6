#include "app/services/reachability.h"

#include "clib/script/callback.h"

#include <cstdio>

namespace app
{
namespace
{

bool script_reachability_modify(std::string_view name, _reach_status status)
{
    return clib::call_by_name(name, clib::message_form::plain, status).taken;
}

} // namespace

reachability_manager& reachability_manager::get_instance()
{
    static reachability_manager instance;
    return instance;
}

bool reachability_manager::on_update_internet(_reach_status status)
{
    std::printf("%s internet status: %d \n", __func__, status);
    if (internet_function_.empty())
        return false;
    std::printf("%s script_internet_ status:%d \n", __func__, status);
    return script_reachability_modify(internet_function_, status);
}

bool reachability_manager::on_update_wifi(_reach_status status)
{
    std::printf("%s wifi status:%d \n", __func__, status);
    if (wifi_function_.empty())
        return false;
    std::printf("%s script_wifi_ status:%d \n", __func__, status);
    return script_reachability_modify(wifi_function_, status);
}

} // namespace app
