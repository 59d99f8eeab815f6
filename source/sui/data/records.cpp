/*
 * Maps stored data onto the records of several widget kinds. Each class lists its numbered fields
 * after those of its base. The animation and the conveyor can also read their own values from a
 * plain stream, which `sdata::unserialize` asks for once the shared ones are in.
 */
#include "sui/data/records.h"

#include "sui/data/sdata_library.h"

namespace sui
{

void sdata_image::list_fields(clib::field_walk& field)
{
    sdata::list_fields(field);
    // The walk is asked first, so field 18 is visited even without a library. The number is looked
    // up at once, so the library's textures have to be loaded by then; a number without a texture
    // leaves `texture` as it was.
    if (std::uint16_t index = 0; field(18, index) && get_library())
    {
        if (stexture* embedded = get_library()->get_texture(index))
            texture = embedded;
    }
    field(19, texture_x);
    field(20, texture_y);
    field(21, texture_width);
    field(22, texture_height);
}

void sdata_label::list_fields(clib::field_walk& field)
{
    sdata::list_fields(field);
    field(18, font_name);
    field(19, font_size);
    field.unused(20);
    field(21, font_color);
    field(22, layout);
    field.unused(23);
    field(24, multiline);
    field(25, border_color);
    field(26, border_weight);
}

void sdata_textbox::list_fields(clib::field_walk& field)
{
    sdata_label::list_fields(field);
    field.optional(28, max_length);
    field.optional(29, password);
    field.optional(30, box_multiline);
    field.unused(31, false);
}

void sdata_animation::list_fields(clib::field_walk& field)
{
    sdata::list_fields(field);
    field(18, number);
    field(19, text);
}

bool sdata_animation::read_own_fields(clib::sistream& stream)
{
    text.clear();
    return stream.read_ushort(number) && stream.read_string(text);
}

void sdata_conveyor::list_fields(clib::field_walk& field)
{
    sdata::list_fields(field);
    field(18, speed);
    field(19, model);
}

bool sdata_conveyor::read_own_fields(clib::sistream& stream)
{
    // The stream holds one signed byte and `model` is 32 bits wide: a byte of 0xFF becomes -1.
    std::int8_t stored_model = 0;
    if (!stream.read_int(speed) || !stream.read_char(stored_model))
        return false;
    model = stored_model; // NOLINT(bugprone-signed-char-misuse)
    return true;
}

} // namespace sui
