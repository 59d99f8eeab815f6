/*
 * Opens the UI's script modules in one Lua state, after giving the widget code the function that
 * hands widgets to scripts.
 */
#include "swrap/modules.h"

#include "sui/widget/script_events.h"
#include "swrap/push_widget.h"

namespace swrap
{

int luaopen_sui(lua_State* L)
{
    sui::set_widget_pusher(lua_push_sbase);
    luaopen_sabstract(L);
    luaopen_sbase(L);
    luaopen_scircle(L);
    luaopen_simage(L);
    luaopen_slabel(L);
    luaopen_srectangle(L);
    luaopen_stextbox(L);
    // Must precede sbutton and scheckbox, which name scomponent as their base.
    luaopen_scomponent(L);
    luaopen_sbutton(L);
    luaopen_scheckbox(L);
    luaopen_sanimation(L);
    luaopen_sani_mgr(L);
    luaopen_sline(L);
    luaopen_slist(L);
    luaopen_slistview(L);
    luaopen_sprogress(L);
    luaopen_strackbar(L);
    luaopen_srichbox(L);
    luaopen_sconveyor(L);
    luaopen_sflop(L);
    luaopen_sfont_util(L);
    luaopen_smanager(L);
    return 1;
}

} // namespace swrap
