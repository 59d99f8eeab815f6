/*
 * Gives scripts the component class, which holds child widgets by frame and position. Most of the
 * code serves add: three lambda templates yield its ten script forms from a few C++ overloads.
 */
#include "sui/widget/scomponent.h"

#include "swrap/frame_methods.h"
#include "swrap/modules.h"

namespace swrap
{
namespace
{

using sui::sbase;
using sui::scomponent;
using number = unsigned int;
using name = const char*;

// The types are spelled out for each use, so they pick the C++ overload and the arguments pass
// through unchanged.
template <class... Arguments>
constexpr auto add = [](scomponent& self, Arguments... arguments) { return self.add(arguments...); };

/// By name. What scripts leave out is no substitute, and a download.
template <class... Place>
constexpr auto add_named = [](scomponent& self, Place... place, name element)
{ return self.add(place..., element, nullptr, true); };

template <class... Place>
constexpr auto add_substituted = [](scomponent& self, Place... place, name element, sbase* substitute)
{ return self.add(place..., element, substitute, true); };

} // namespace

int luaopen_scomponent(lua_State* L)
{
    bind::module module{L, "scomponent"};
    module.function<&clib::make_ref<scomponent>>("create_scomponent");

    const auto type = module.type<scomponent, sbase>("scomponent");
    // The forms come in pairs, with one leading number or two. For example, add_named<number,
    // number> given 3, 2 and "icon" calls self.add(3, 2, "icon", nullptr, true). The braces hold
    // each form's index, 0 to 9, once.
    type.overloads<add<number, sbase*>, add_named<number>, add<number, number, sbase*>, add_named<number, number>,
                   add_substituted<number>, add<number, name, name>, add_substituted<number, number>,
                   add<number, number, name, name>, add<number, name, sbase*, bool>,
                   add<number, number, name, sbase*, bool>>("add", {0, 2, 8, 4, 1, 5, 9, 6, 3, 7})
        .overloads<[](scomponent& self, sbase* child) { self.remove_child(child); },
                   [](scomponent& self, number frame, number position) { return self.remove_child(frame, position); }>(
            "remove_child", {1, 0})
        .method<&scomponent::get_frame_element>("get_frame_element")
        .method<&scomponent::clear_frame>("clear_frame")
        .method<&scomponent::get_delay>("get_delay")
        .method<&scomponent::set_delay>("set_delay")
        .method<&scomponent::set_loop>("set_loop");
    declare_frame_methods(type);
    return module.open();
}

} // namespace swrap
