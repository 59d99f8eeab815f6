/*
 * Reads a page indicator's description by numbered field. The base class takes ids 1 to 13; the
 * derived one runs that list first, then builds its painter from field 15 and refuses the record
 * if that fails.
 */
#include "sui/data/sindicate.h"

namespace sui
{

void sindicate::list_fields(clib::field_walk& field)
{
    if (const clib::sdata_map* map = field.whole_map())
    {
        if (map->get_size() == 0)
            return field.refuse();
        // A map that doesn't give field 1 means style 0, not the member's default of 2.
        style = 0;
    }
    field.optional(1, style);
    field.optional(2, fades);
    // Four ids for each change: 3 to 6 fill `fade_in`, 7 to 10 fill `fade_out`.
    for (std::uint32_t id = 3; fade * change : {&fade_in, &fade_out})
    {
        field.optional(id++, change->from);
        field.optional(id++, change->to);
        field.optional(id++, change->duration);
        field.optional(id++, change->delay);
    }
    field.optional(11, moves);
    field.optional(12, move_x);
    field.optional(13, move_y);
}

void spainter_indicate::list_fields(clib::field_walk& field)
{
    sindicate::list_fields(field);
    const clib::sio_data* value = field.find(15, true);
    if (value && !spainter_factory::read_painter_field(field, *value, library_, painter_))
        field.refuse();
}

} // namespace sui
