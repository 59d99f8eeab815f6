/*
 * Turns a plain widget pointer into a script handle of a more exact class. The kind from get_type
 * picks a case, and push_as casts the pointer to that class and pushes it. A class without a case
 * reaches scripts as sbase, so its own methods stay out of reach this way.
 */
#include "swrap/push_widget.h"

#include "bind/handle.h"
#include "sui/animation/sanimation.h"
#include "sui/widget/sbutton.h"
#include "sui/widget/sconveyor.h"
#include "sui/widget/sflop.h"
#include "sui/widget/shapes.h"
#include "sui/widget/simage.h"
#include "sui/widget/slabel.h"
#include "sui/widget/slist.h"
#include "sui/widget/slistview.h"
#include "sui/widget/sprogress.h"
#include "sui/widget/srichbox.h"
#include "sui/widget/stextbox.h"
#include "sui/widget/strackbar.h"

namespace swrap
{
namespace
{

template <class Widget>
int push_as(lua_State* L, sui::sbase* widget)
{
    // The cast is checked at run time, so a kind that disagrees with the object's real class ends
    // in a null pointer and not in a handle of the wrong type.
    bind::push_object(L, dynamic_cast<Widget*>(widget));
    return 1;
}

} // namespace

int lua_push_sbase(lua_State* L, sui::sbase* widget)
{
    // Nothing is on the stack after this, so a caller that owes its script a value has to push nil
    // itself.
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
    case sui::sui_type_animation:
        return push_as<sui::sanimation>(L, widget);
    case sui::sui_type_component:
    // scheckbox declares no methods of its own, so a handle of its base class offers the same
    // ones.
    case sui::sui_type_checkbox:
        return push_as<sui::scomponent>(L, widget);
    case sui::sui_type_button:
        return push_as<sui::sbutton>(L, widget);
    case sui::sui_type_circle:
        return push_as<sui::scircle>(L, widget);
    case sui::sui_type_rectangle:
        return push_as<sui::srectangle>(L, widget);
    case sui::sui_type_progress:
        return push_as<sui::sprogress>(L, widget);
    case sui::sui_type_list:
        return push_as<sui::slist>(L, widget);
    case sui::sui_type_listview:
        return push_as<sui::slistview>(L, widget);
    case sui::sui_type_textbox:
        return push_as<sui::stextbox>(L, widget);
    case sui::sui_type_trackbar:
        return push_as<sui::strackbar>(L, widget);
    case sui::sui_type_richbox:
        return push_as<sui::srichbox>(L, widget);
    case sui::sui_type_flop:
        return push_as<sui::sflop>(L, widget);
    case sui::sui_type_conveyor:
        return push_as<sui::sconveyor>(L, widget);
    default:
        return push_as<sui::sbase>(L, widget);
    }
}

} // namespace swrap
