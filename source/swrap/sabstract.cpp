/*
 * Declares the base class of the widgets to scripts: its drawing properties, and the calls that
 * show, hide, move, fade or scale it. The module has no function that creates such an object, so
 * scripts meet these methods through the classes derived from it. It has to be opened before
 * sbase, which names it as its base.
 */
#include "sui/widget/sabstract.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_sabstract(lua_State* L)
{
    using sui::sabstract;
    using id = bind::long32;

    bind::module module{L, "sabstract"};
    // The forms of show differ in their argument count: none, two or four after the object; those
    // of hide take none or two. The forms without arguments return nothing, while the others
    // return what the C++ call gives. The later calls from move_to to execute spell out their
    // argument types, with the first one read as a long32.
    module.type<sabstract>("sabstract")
        .method<&sabstract::set_scale>("set_scale")
        .method<&sabstract::get_scale_x>("get_scale_x")
        .method<&sabstract::get_scale_y>("get_scale_y")
        .method<&sabstract::set_alpha>("set_alpha")
        .method<&sabstract::get_alpha>("get_alpha")
        .method<&sabstract::set_filter_by_screen>("set_filter_by_screen")
        .method<&sabstract::get_filter_by_screen>("get_filter_by_screen")
        .method<&sabstract::set_filter_by_scene>("set_filter_by_scene")
        .method<&sabstract::get_filter_by_scene>("get_filter_by_scene")
        .method<&sabstract::set_enable_gray>("set_enable_gray")
        .method<&sabstract::get_enable_gray>("get_enable_gray")
        .method<&sabstract::set_rotation>("set_rotation")
        .method<&sabstract::get_rotation>("get_rotation")
        .overloads<[](sabstract& self) { self.show(); },
                   [](sabstract& self, id after, int delay) { return self.show(after, delay); },
                   [](sabstract& self, id after, int x, int y, int delay) { return self.show(after, x, y, delay); }>(
            "show", {0, 2, 1})
        .overloads<[](sabstract& self) { self.hide(); },
                   [](sabstract& self, id after, int delay) { return self.hide(after, delay); }>("hide")
        .method<&sabstract::move_to, id, int, int, int>("move_to")
        .method<&sabstract::alpha, id, int, int, int>("alpha")
        .method<&sabstract::scale, id, float, float, float, float, int>("scale")
        .method<&sabstract::pause, id, int>("pause")
        .method<&sabstract::execute, id, std::string_view, int>("execute")
        .method<&sabstract::start_effect>("start_effect")
        .method<&sabstract::stop_effect>("stop_effect")
        .method<&sabstract::clear_effect>("clear_effect");
    return module.open();
}

} // namespace swrap
