#include "swrap/push_widget.h"

#include "bind/handle.h"
#include "sui/widget/sbutton.h"
#include "sui/widget/shapes.h"
#include "sui/widget/simage.h"
#include "sui/widget/slabel.h"

namespace swrap
{
namespace
{

template <class Widget>
int push_as(lua_State* L, sui::sbase* widget)
{
    bind::push_object(L, dynamic_cast<Widget*>(widget));
    return 1;
}

} // namespace

int lua_push_sbase(lua_State* L, sui::sbase* widget)
{
    if (!L || !widget)
        return 0;

    switch (widget->get_type())
    {
    case sui::sui_type_image:
        return push_as<sui::simage>(L, widget);
    case sui::sui_type_label:
        return push_as<sui::slabel>(L, widget);
    case sui::sui_type_line:
        return push_as<sui::sline>(L, widget);
    case sui::sui_type_component:
    case sui::sui_type_checkbox:
        return push_as<sui::scomponent>(L, widget);
    case sui::sui_type_button:
        return push_as<sui::sbutton>(L, widget);
    case sui::sui_type_circle:
        return push_as<sui::scircle>(L, widget);
    case sui::sui_type_rectangle:
        return push_as<sui::srectangle>(L, widget);
    default:
        return push_as<sui::sbase>(L, widget);
    }
}

} // namespace swrap
