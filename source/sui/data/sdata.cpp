/*
 * Reads what element records of all kinds share, either by field number through `list_fields` or
 * as plain values in a fixed order through `unserialize`. Both take the handlers from one array,
 * so its order is part of both formats.
 */
#include "sui/data/sdata.h"

#include <algorithm>

namespace sui
{
namespace
{

constexpr std::uint32_t first_handler_field = 8;
// The position gives the field number: `touch_begin` is 8 and `drag_end`, the ninth, is 16.
// Inserting an event would shift the later ones.
constexpr handler handler_fields[] = {handler::touch_begin, handler::touch_cancel, handler::touch_move,
                                      handler::touch_end,   handler::drag_start,   handler::drag_cancel,
                                      handler::drag_enter,  handler::drag_out,     handler::drag_end};

} // namespace

void sdata::list_fields(clib::field_walk& field)
{
    field(1, settings_.name);
    field(2, width_);
    field(3, height_);
    field(4, box_offset_x_);
    field(5, box_offset_y_);
    field(6, settings_.receives_touches);
    field(7, settings_.receives_drags);
    for (std::uint32_t id = first_handler_field; const handler event : handler_fields)
        field(id++, settings_.handlers[event]);
}

bool sdata::unserialize(clib::sistream* stream)
{
    settings_ = {}; // the stream appends to a text
    const auto read_handler = [&](handler event) { return stream->read_string(settings_.handlers[event]); };
    // Stops at the first value that fails, and what was read before it stays in the record. The
    // null test has to come first, since the rest uses the stream.
    return stream && stream->read_string(settings_.name) && stream->read_int(width_) && stream->read_int(height_) &&
           stream->read_int(box_offset_x_) && stream->read_int(box_offset_y_) &&
           stream->read_bool(settings_.receives_touches) && stream->read_bool(settings_.receives_drags) &&
           std::ranges::all_of(handler_fields, read_handler) && read_own_fields(*stream);
}

} // namespace sui
