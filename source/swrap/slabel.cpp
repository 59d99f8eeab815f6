#include "sui/widget/slabel.h"

#include "bind/module.h"
#include "sui/widget/script_color.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_slabel(lua_State* L)
{
    using sui::double_t_uint;
    using sui::slabel;

    bind::module module{L, "slabel"};
    module.function<&clib::make_ref<slabel>>("create_slabel");
    module.type<slabel, sui::sbase>("slabel")
        .method<&slabel::set_font_name>("set_font_name")
        .method<&slabel::get_font_name>("get_font_name")
        .method<&slabel::set_font_size>("set_font_size")
        .method<&slabel::get_font_size>("get_font_size")
        .method<&slabel::set_text_gbk>("set_text_gbk")
        .method<&slabel::set_text_utf8>("set_text_utf8")
        .method<&slabel::get_text_gbk>("get_text_gbk")
        .method<&slabel::get_text_utf8>("get_text_utf8")
        .method<&slabel::set_text>("set_text")
        .method<&slabel::get_text>("get_text")
        .method<&slabel::get_character_len>("get_character_len")
        .method<&slabel::get_text_len>("get_text_len")
        .method<&slabel::get_font_color>("get_font_color")
        .method<[](slabel& self, double color) { self.set_font_color(double_t_uint(color)); }>("set_font_color")
        .method<&slabel::set_is_multiline>("set_is_multiline")
        .method<&slabel::get_is_multiline>("get_is_multiline")
        .method<&slabel::set_layout>("set_layout")
        .method<&slabel::get_layout>("get_layout")
        .method<&slabel::set_border_weight>("set_border_weight")
        .method<&slabel::get_border_weight>("get_border_weight")
        .method<[](slabel& self, double color) { self.set_border_color(double_t_uint(color)); }>("set_border_color")
        .method<&slabel::get_border_color>("get_border_color");
    return module.open();
}

} // namespace swrap
