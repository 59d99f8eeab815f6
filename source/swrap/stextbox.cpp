#include "sui/widget/stextbox.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{
namespace
{

using sui::stextbox;
using sui::textbox_event;

template <textbox_event Event>
constexpr auto set_script = [](stextbox& self, std::string_view name) { self.set_event_script(Event, name); };

} // namespace

int luaopen_stextbox(lua_State* L)
{
    bind::module module{L, "stextbox"};
    module.function<&clib::make_ref<stextbox>>("create_stextbox");
    module.function<&stextbox::keyboard_is_show>("keyboard_is_show");
    module.type<stextbox, sui::slabel>("stextbox")
        .method<&stextbox::set_max_length>("set_max_length")
        .method<&stextbox::get_max_length>("get_max_length")
        .method<&stextbox::set_keyboard_offy>("set_keyboard_offy")
        .method<&stextbox::get_keyboard_offy>("get_keyboard_offy")
        .method<&stextbox::focus>("focus")
        .method<&stextbox::unfocus>("unfocus")
        .method<set_script<textbox_event::focus>>("set_script_focus")
        .method<set_script<textbox_event::unfocus>>("set_script_unfocus")
        .method<set_script<textbox_event::enter>>("set_script_onenter")
        .method<set_script<textbox_event::insert>>("set_script_oninsert")
        .method<set_script<textbox_event::erase>>("set_script_ondelete")
        .method<set_script<textbox_event::change>>("set_script_onchange")
        .method<set_script<textbox_event::keyboard_will_show>>("set_script_keyboard_will_show")
        .method<set_script<textbox_event::keyboard_did_show>>("set_script_keyboard_did_show")
        .method<set_script<textbox_event::keyboard_will_hide>>("set_script_keyboard_will_hide")
        .method<set_script<textbox_event::keyboard_did_hide>>("set_script_keyboard_did_hide");
    return module.open();
}

} // namespace swrap
