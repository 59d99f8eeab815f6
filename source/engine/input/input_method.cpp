/*
 * Passes typed text to the one attached field and keyboard movements to every living field. Fields
 * enter and leave the shared list in their constructor and destructor, while attaching merely
 * points at one of them. With none attached, typing is dropped.
 */
#include "engine/input/input_method.h"

#include "engine/director/view.h"

#include <algorithm>

namespace engine
{

input_delegate::input_delegate()
{
    input_method::get_instance().delegates_.push_back(this);
}

input_delegate::~input_delegate()
{
    // Must happen before the field is gone, or the next typed text would go to a dead object.
    detach_from_input_method();
    std::erase(input_method::get_instance().delegates_, this);
}

void input_delegate::attach_to_input_method()
{
    input_method::get_instance().attached_ = this;
}

bool input_delegate::detach_from_input_method()
{
    input_delegate*& attached = input_method::get_instance().attached_;
    if (attached != this)
        return false;
    attached = nullptr;
    return true;
}

input_method& input_method::get_instance()
{
    static input_method& instance = *new input_method; // never destroyed: statics may hold text fields
    return instance;
}

void input_method::insert_text(std::string_view text)
{
    if (attached_ && !text.empty())
        attached_->insert_text(text);
}

void input_method::delete_backward()
{
    if (attached_)
        attached_->delete_backward();
}

std::string_view input_method::get_content_text()
{
    return attached_ ? attached_->get_content_text() : std::string_view{};
}

void input_method::notify_keyboard(keyboard_event event, float height, float duration)
{
    const view& shown = view::get_instance();
    // Pixels become points above the viewport's bottom edge: 640 pixels, a viewport at y 40 and a
    // scale of 2 give 300. A keyboard that ends below the viewport covers 0.
    const float covered = height > 0 ? std::max(0.0F, (height - shown.get_viewport().y) / shown.get_scale_y()) : 0;
    const keyboard_notification notification{event, {0, 0, shown.get_design_size().width, covered}, duration};

    for (input_delegate* field : clib::snapshot(delegates_))
    {
        if (std::ranges::find(delegates_, field) != delegates_.end()) // an earlier field's script may have freed it
            field->on_keyboard(notification);
    }
}

} // namespace engine
