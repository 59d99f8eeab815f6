/*
 * Gives a `clib::field_walk` the numbered fields of each painter class. An override lists its base
 * class's fields first and then its own, from 25 on, or from 30 on where `spainter_component` has
 * already used 25 to 28. A number must stay unique along the chain of base classes, and changing
 * one would tie a member to another stored field.
 */
#include "sui/data/painters.h"

namespace sui
{

void spainter_image::list_fields(clib::field_walk& field)
{
    spainter::list_fields(field);
    field(25, flip_x);
    field(26, flip_y);
}

void spainter_label::list_fields(clib::field_walk& field)
{
    spainter::list_fields(field);
    field(25, text_);
    field(26, width_);
    field(27, height_);
}

void spainter_line::list_fields(clib::field_walk& field)
{
    spainter::list_fields(field);
    field(25, x1_);
    field(26, y1_);
    field(27, x2_);
    field(28, y2_);
    field(29, line_width_);
    field(30, style_);
    field(31, color_);
}

void spainter_rectangle::list_fields(clib::field_walk& field)
{
    spainter::list_fields(field);
    field.optional(25, fill_color_);
    field.optional(26, border_color_);
    field.optional(27, width_);
    field.optional(28, height_);
}

void spainter_animation::list_fields(clib::field_walk& field)
{
    spainter::list_fields(field);
    field(25, origin_x);
    field(26, origin_y);
}

void spainter_component::list_fields(clib::field_walk& field)
{
    spainter::list_fields(field);
    field(25, play.loop);
    field(26, play.first_frame);
    field(27, play.restart);
    field(28, play.repeat_count);
}

void spainter_progress::list_fields(clib::field_walk& field)
{
    // Going through `spainter_component` keeps the play settings in the list; calling `spainter`
    // directly would drop 25 to 28.
    spainter_component::list_fields(field);
    field(30, minimum);
    field(31, maximum);
}

void spainter_richbox::list_fields(clib::field_walk& field)
{
    spainter_component::list_fields(field);
    field(30, line_spacing);
    field(31, item_spacing);
}

} // namespace sui
