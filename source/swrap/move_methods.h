// The methods about scrolling, which lists and rich boxes both declare.
#pragma once

#include "bind/module.h"

namespace swrap
{

// Works for a class that has all the members named below; one that lacks any of them fails to
// compile where this is called. A method added here therefore has to exist in every class that
// uses the template.
template <class Widget>
void declare_move_methods(const bind::class_declaration<Widget>& type)
{
    // A member pointer carries no default arguments, so the short form is a lambda: it passes
    // three numbers and lets the C++ defaults fill in the rest. The second form takes the full
    // parameter list.
    type.template overloads<[](Widget& self, int from, int to, unsigned int time) { self.move_effect(from, to, time); },
                            &Widget::move_effect>("move_effect", {1, 0})
        .template method<&Widget::move_svt>("move_svt")
        .template method<&Widget::move_sat>("move_sat")
        .template method<&Widget::move_sva>("move_sva")
        .template method<&Widget::move_vat>("move_vat")
        .template method<&Widget::move_vvt>("move_vvt")
        .template method<&Widget::move_vva>("move_vva")
        .template method<&Widget::stop_move>("stop_move")
        .template method<&Widget::is_move>("is_move")
        .template method<&Widget::get_real_distance>("get_real_distance")
        .template method<&Widget::set_real_distance>("set_real_distance")
        .template method<&Widget::set_need_boundary>("set_need_boundary")
        .template method<&Widget::set_move_action_length>("set_move_action_length")
        .template method<&Widget::get_move_return_time>("get_move_return_time")
        .template method<&Widget::set_move_end_script>("set_move_end_script");
}

} // namespace swrap
