// The painters of the kinds that have fields of their own. docs/formats.md lists them. GL thread only.
#pragma once

#include "sui/data/spainter.h"

namespace sui
{

class spainter_image final : public spainter
{
public:
    using spainter::spainter;

    bool flip_x = false;
    bool flip_y = false;

private:
    void list_fields(clib::field_walk& field) override;
};

// Also serves text boxes, since `spainter_textbox` is an alias of this class, so a change here
// reaches both kinds.
class spainter_label final : public spainter
{
public:
    using spainter::spainter;

    /// UTF-8.
    std::string_view get_text() const { return text_; }
    std::int32_t get_width() const { return width_; }
    std::int32_t get_height() const { return height_; }

private:
    void list_fields(clib::field_walk& field) override;

    // `get_text` returns a view of this string, so a caller must not keep the view past a change
    // of the text or the painter's end.
    clib::string text_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

class spainter_line final : public spainter
{
public:
    using spainter::spainter;

    std::int32_t get_x1() const { return x1_; }
    std::int32_t get_y1() const { return y1_; }
    std::int32_t get_x2() const { return x2_; }
    std::int32_t get_y2() const { return y2_; }
    std::int32_t get_line_width() const { return line_width_; }
    std::uint8_t get_style() const { return style_; }
    std::uint32_t get_color() const { return color_; }

private:
    void list_fields(clib::field_walk& field) override;

    // Fields 25 to 31, in the order of declaration. The getters only read them, so a change has to
    // come through `list_fields`.
    std::int32_t x1_ = 0;
    std::int32_t y1_ = 0;
    std::int32_t x2_ = 0;
    std::int32_t y2_ = 0;
    std::int32_t line_width_ = 0;
    std::uint8_t style_ = 0;
    std::uint32_t color_ = 0;
};

// Also serves circles through the alias `spainter_circle`, so a circle has the same four fields,
// 25 to 28.
class spainter_rectangle final : public spainter
{
public:
    using spainter::spainter;

    std::uint32_t get_fill_color() const { return fill_color_; }
    std::uint32_t get_border_color() const { return border_color_; }
    std::int32_t get_width() const { return width_; }
    std::int32_t get_height() const { return height_; }

private:
    void list_fields(clib::field_walk& field) override;

    std::uint32_t fill_color_ = 0;
    std::uint32_t border_color_ = 0;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

class spainter_animation final : public spainter
{
public:
    using spainter::spainter;

    std::int32_t origin_x = 0;
    std::int32_t origin_y = 0;

private:
    void list_fields(clib::field_walk& field) override;
};

// Stands for several kinds through the aliases below, among them buttons, check boxes and lists.
// It is not final because `spainter_progress` and `spainter_richbox` extend it; they number their
// own fields 30 and 31, so a new field here must not reuse those.
class spainter_component : public spainter
{
public:
    using spainter::spainter;

    // Looping is on by default; the other settings start with the defaults of `frame_settings`.
    frame_settings play{.loop = true};

protected:
    // Protected, not private, because the overrides in the derived painters call it first.
    void list_fields(clib::field_walk& field) override;
};

class spainter_progress final : public spainter_component
{
public:
    using spainter_component::spainter_component;

    // The range is 0 to 100 until fields 30 and 31 say otherwise. Track bars share it through
    // `spainter_trackbar`.
    std::int32_t minimum = 0;
    std::int32_t maximum = 100;

private:
    void list_fields(clib::field_walk& field) override;
};

class spainter_richbox final : public spainter_component
{
public:
    using spainter_component::spainter_component;

    std::int32_t line_spacing = 0;
    std::int32_t item_spacing = 0;

private:
    void list_fields(clib::field_walk& field) override;
};

using spainter_button = spainter_component;
using spainter_checkbox = spainter_component;
using spainter_circle = spainter_rectangle;
using spainter_conveyor = spainter;
using spainter_custom = spainter_component;
using spainter_flop = spainter_component;
using spainter_list = spainter_component;
using spainter_listview = spainter_list;
using spainter_textbox = spainter_label;
using spainter_trackbar = spainter_progress;

} // namespace sui
