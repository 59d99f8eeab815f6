// The methods about frames. Both sbase and scomponent declare them, so that errors name the class at hand.
#pragma once

#include "bind/module.h"

namespace swrap
{

template <class Widget>
void declare_frame_methods(const bind::class_declaration<Widget>& type)
{
    type.template method<&Widget::get_frame_count>("get_frame_count")
        .template method<&Widget::get_cur_frame>("get_cur_frame")
        .template method<&Widget::get_rep_count>("get_rep_count")
        .template method<&Widget::is_run>("is_run")
        .template overloads<[](Widget& self) { return self.next_frame(); }, &Widget::next_frame>("next_frame")
        .template method<&Widget::frame>("frame")
        .template method<&Widget::start_run>("start_run")
        .template method<&Widget::stop_run>("stop_run");
}

} // namespace swrap
