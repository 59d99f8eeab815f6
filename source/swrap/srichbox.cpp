#include "sui/widget/srichbox.h"

#include "bind/module.h"
#include "sui/widget/script_color.h"
#include "swrap/modules.h"
#include "swrap/move_methods.h"

namespace swrap
{
namespace
{

using sui::double_t_uint;
using sui::srichbox;

constexpr auto utf8 = &srichbox::insert_utf8;
constexpr auto gbk = &srichbox::insert_gbk;

/// The forms of a text insertion. `NewLine` is bool, or nothing where scripts leave that out.
template <auto Insert, class... NewLine>
constexpr auto outlined = [](srichbox& self, std::string_view text, std::string_view font, int size, double color,
                             int spacing, double border_color, float border_weight, NewLine... new_line)
{
    const srichbox::run_style style{font,         size, double_t_uint(color), spacing, double_t_uint(border_color),
                                    border_weight};
    return (self.*Insert)(text, style, (new_line || ...));
};

template <auto Insert, class... NewLine>
constexpr auto plain = [](srichbox& self, std::string_view text, std::string_view font, int size, double color,
                          int spacing, NewLine... new_line) {
    return (self.*Insert)(text, {font, size, double_t_uint(color), spacing}, (new_line || ...));
};

} // namespace

int luaopen_srichbox(lua_State* L)
{
    bind::module module{L, "srichbox"};
    module.function<&clib::make_ref<srichbox>>("create_srichbox");
    const auto type = module.type<srichbox, sui::scomponent>("srichbox");
    type.overloads<[](srichbox& self, sui::sbase* widget) { return self.insert(widget, false); }, &srichbox::insert>(
            "insert", {1, 0})
        .overloads<plain<utf8>, plain<utf8, bool>, outlined<utf8>, outlined<utf8, bool>>("insert_utf8", {1, 0, 3, 2})
        .overloads<plain<gbk>, plain<gbk, bool>, outlined<gbk>, outlined<gbk, bool>>("insert_gbk", {1, 0, 3, 2})
        .method<&srichbox::remove_all>("remove_all")
        .method<&srichbox::child_layout>("child_layout")
        .method<&srichbox::get_all_height>("get_all_height")
        .method<&srichbox::get_line_size>("get_line_size")
        .method<&srichbox::set_line_space>("set_line_space")
        .method<&srichbox::get_line_space>("get_line_space");
    declare_move_methods(type);
    return module.open();
}

} // namespace swrap
