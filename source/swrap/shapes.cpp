// The modules scircle, srectangle and sline.
#include "sui/widget/shapes.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{
namespace
{

template <class Shape>
void declare_colors(const bind::class_declaration<Shape>& type)
{
    type.template method<&Shape::set_border_color>("set_border_color")
        .template method<&Shape::get_border_color>("get_border_color")
        .template method<&Shape::set_border_width>("set_border_width")
        .template method<&Shape::get_border_width>("get_border_width")
        .template method<&Shape::set_fill_color>("set_fill_color")
        .template method<&Shape::get_fill_color>("get_fill_color");
}

int set_points(lua_State* L)
{
    constexpr const char* operation = "sui::sline.set_points";
    bind::check_count(L, operation, 2, 2);
    sui::sline* line = bind::check<sui::sline*>(L, 1, operation);
    if (!line)
        return 0;
    if (!lua_istable(L, 2))
        bind::raise_type_error(L, operation, 2, "table");

    clib::vector<float> coordinates;
    for (lua_pushnil(L); lua_next(L, 2) != 0; lua_pop(L, 1))
        coordinates.push_back(static_cast<float>(lua_tonumber(L, -1)));
    line->set_points(coordinates);
    return 0;
}

} // namespace

int luaopen_scircle(lua_State* L)
{
    using sui::scircle;

    bind::module module{L, "scircle"};
    module.function<&clib::make_ref<scircle>>("create_scircle");
    declare_colors(module.type<scircle, sui::sbase>("scircle")
                       .method<&scircle::set_segment>("set_segment")
                       .method<&scircle::get_segment>("get_segment")
                       .method<&scircle::set_radius>("set_radius")
                       .method<&scircle::get_radius>("get_radius"));
    return module.open();
}

int luaopen_srectangle(lua_State* L)
{
    bind::module module{L, "srectangle"};
    module.function<&clib::make_ref<sui::srectangle>>("create_srectangle");
    declare_colors(module.type<sui::srectangle, sui::sbase>("srectangle"));
    return module.open();
}

int luaopen_sline(lua_State* L)
{
    using sui::sline;

    bind::module module{L, "sline"};
    module.function<&clib::make_ref<sline>>("create_sline").native<&set_points>("set_points");
    module.type<sline, sui::sbase>("sline")
        .method<&sline::set_color>("set_color")
        .method<&sline::get_line_color>("get_line_color")
        .method<&sline::set_line_width>("set_line_width")
        .method<&sline::get_line_width>("get_line_width");
    return module.open();
}

} // namespace swrap
