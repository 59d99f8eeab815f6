/*
 * Builds painters from serialized data in two steps: the kind picks the class through
 * `create_painter`, then the new object fills itself through `list_fields`. The kind comes either
 * beside the fields, as the first item of a pair, or among them as field 4 of a whole map.
 * `read_painter_field` tells the two forms apart and passes each to its own `read_painter`.
 */
#include "sui/data/spainter.h"

namespace sui
{
namespace
{

constexpr std::uint32_t kind_field = 4;
constexpr std::uint32_t first_handler_field = 15;
// The position here sets the field id, from 15 for `touch_begin` to 23 for `drag_end`, so
// reordering the entries would give handlers to the wrong events.
constexpr handler handler_fields[] = {handler::touch_begin,  handler::touch_move, handler::touch_end,
                                      handler::touch_cancel, handler::drag_start, handler::drag_cancel,
                                      handler::drag_enter,   handler::drag_out,   handler::drag_end};

sui_type kind_in(const clib::sio_data& value)
{
    return static_cast<sui_type>(value.as<std::uint8_t>());
}

} // namespace

void spainter::list_fields(clib::field_walk& field)
{
    // Held back in a local, because in a whole map the layout counts only once the element's
    // reference has been read too.
    std::uint8_t layout = layout_;
    field(5, settings_.name);
    field(6, x_);
    field(7, y_);
    field(8, scale_x_);
    field(9, scale_y_);
    field(10, settings_.receives_touches);
    field(11, settings_.receives_drags);
    field(12, alpha_);
    field.unused(13);
    field(14, layout);
    for (std::uint32_t id = first_handler_field; const handler event : handler_fields)
        field(id++, settings_.handlers[event]);

    // A whole map without a reference is still a painter, but one without a layout.
    if (!field.whole_map())
        element_.list_fields(field);
    else if (!field.succeeded() || !element_.unserialize(field.whole_map()))
        return;
    layout_ = layout;
}

std::unique_ptr<spainter> spainter_factory::read_painter(const clib::sio_data& kind, clib::sdata_map_reader& fields,
                                                         sdata_library* library)
{
    std::unique_ptr<spainter> painter = create_painter(kind_in(kind), library);
    if (painter)
        painter->unserialize(&fields);
    return painter;
}

std::unique_ptr<spainter> spainter_factory::read_painter(const clib::sdata_map* fields, sdata_library* library)
{
    const clib::sio_data* kind = fields ? clib::find_field(*fields, kind_field) : nullptr;
    std::unique_ptr<spainter> painter = kind ? create_painter(kind_in(*kind), library) : nullptr;
    // The conditional needs the explicit move: a unique_ptr can't be copied, and a local inside
    // such an expression isn't moved by itself.
    return painter && painter->unserialize(fields) ? std::move(painter) : nullptr;
}

bool spainter_factory::read_painter_field(const clib::field_walk& field, const clib::sio_data& value,
                                          sdata_library* library, std::unique_ptr<spainter>& painter)
{
    if (field.whole_map())
    {
        painter = read_painter(value.get_map(), library);
        return painter != nullptr;
    }

    // Outside a whole map the value is a list of two items, the kind and then a map of fields, and
    // they must be taken in that order.
    clib::sio_list_reader* list = field.single_value().get_list_reader();
    clib::sio_data_buf kind;
    clib::sio_data_buf fields;
    if (!list || !list->next(kind) || !list->next(fields) || !fields.get_map_reader())
        return false;
    // Assigned only after the shape has been checked. From here on the old painter is gone, even
    // if the kind has no class and the result is null.
    painter = read_painter(kind, *fields.get_map_reader(), library);
    return painter != nullptr;
}

} // namespace sui
