#include "app/services/game_center.h"

#include "clib/script/callback.h"

namespace gamecenter
{

manager& manager::get_instance()
{
    static manager instance;
    return instance;
}

bool manager::on_authentication_changed(bool signed_in, const char* player_id) const
{
    const auto event = [&](clib::lua_table& table) { table.set("result", signed_in).set("id", player_id); };
    return clib::call_by_name(listener_, clib::message_form::error_fed_not_exits_spaced, event).taken;
}

} // namespace gamecenter
