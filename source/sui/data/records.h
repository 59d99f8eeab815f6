// The element records of the widgets that have no frames. docs/formats.md lists their fields. GL thread only.
#pragma once

#include "sui/data/sdata.h"
#include "sui/texture/stexture.h"

namespace sui
{

using sdata_line = sdata;
using sdata_circle = sdata;
using sdata_rectangle = sdata;

class sdata_image final : public sdata
{
public:
    using sdata::sdata;

    clib::ref<stexture> texture;

    /// The part of the texture that is shown, in its pixels.
    std::int32_t texture_x = 0;
    std::int32_t texture_y = 0;
    std::int32_t texture_width = 0;
    std::int32_t texture_height = 0;

private:
    void list_fields(clib::field_walk& field) override;
};

class sdata_label : public sdata
{
public:
    using sdata::sdata;

    clib::string font_name;
    float font_size = 0;
    std::uint32_t font_color = 0;
    std::uint8_t layout = 0; ///< sui_text_layout flags
    bool multiline = false;
    std::uint32_t border_color = 0;
    float border_weight = 0.8F;

protected:
    void list_fields(clib::field_walk& field) override;
};

class sdata_textbox final : public sdata_label
{
public:
    using sdata_label::sdata_label;

    std::uint16_t max_length = 0;
    bool password = false;
    bool box_multiline = false; ///< holds over the label's `multiline`

private:
    void list_fields(clib::field_walk& field) override;
};

/// The animation widget reads neither of its fields.
class sdata_animation final : public sdata
{
public:
    using sdata::sdata;

    std::uint16_t number = 0;
    clib::string text;

private:
    void list_fields(clib::field_walk& field) override;
    bool read_own_fields(clib::sistream& stream) override;
};

class sdata_conveyor final : public sdata
{
public:
    using sdata::sdata;

    std::int32_t speed = 150;
    std::int32_t model = sui_convey_model_roll;

private:
    void list_fields(clib::field_walk& field) override;
    bool read_own_fields(clib::sistream& stream) override;
};

} // namespace sui
