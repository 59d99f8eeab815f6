// UI libraries (".sui" files). Fields that have no function here are set by number; docs/formats.md lists them.
//
//     ui::library{.elements = {
//         ui::element{ui::kind::component, "panel"}.size(100, 40).touchable().frame({
//             ui::rectangle(100, 40, 0xff203040),
//             ui::painter{ui::kind::button, "common:ok"}.still().named("ok").at(10, 5).on_end("panel.on_ok"),
//         })}}.bytes()
#pragma once

#include "support/formats/tagged.h"

namespace test::ui
{

enum class kind : std::uint8_t
{
    image = 1,
    label,
    line,
    progress,
    animation,
    component,
    list,
    listview,
    button,
    textbox,
    circle,
    rectangle,
    checkbox,
    trackbar,
    richbox,
    custom,
    flop,
    conveyor,
};

/// Field numbers with their encoded values, in the order they are written.
using fields = std::vector<std::pair<std::uint32_t, std::string>>;

/// One placing of a widget in a frame.
class painter
{
public:
    /// Without an element, with one of its own library by index, and with one of any library by "library:element".
    explicit painter(kind type) : type_(type) {}
    painter(kind type, int element);
    painter(kind type, std::string_view element);

    painter& set(std::uint32_t field, std::string value);

    painter& named(std::string_view name) { return set(5, tagged::text(name)); }
    painter& at(int x, int y) { return set(6, tagged::int32(x)).set(7, tagged::int32(y)); }
    painter& scaled(float x, float y) { return set(8, tagged::float32(x)).set(9, tagged::float32(y)); }
    painter& alpha(std::uint8_t value) { return set(12, tagged::uint8(value)); }

    /// A placed component plays its frames unless it is told not to, even when it is a button.
    painter& still() { return set(25, tagged::boolean(false)); }

    /// A painter's flags hold over its element's, so it needs them too.
    painter& touchable() { return set(10, tagged::boolean(true)); }
    painter& droppable() { return set(11, tagged::boolean(true)); }

    /// These also make it touchable.
    painter& on_begin(std::string_view function) { return touchable().set(15, tagged::text(function)); }
    painter& on_move(std::string_view function) { return touchable().set(16, tagged::text(function)); }
    painter& on_end(std::string_view function) { return touchable().set(17, tagged::text(function)); }
    painter& on_cancel(std::string_view function) { return touchable().set(18, tagged::text(function)); }

    /// The kind and the fields, as a frame lists them.
    std::vector<std::string> values() const;

    /// The list of those two: a progress bar's track, or an indicator's widget.
    std::string as_field() const { return tagged::list(values()); }

private:
    kind type_;
    fields fields_;
};

painter rectangle(int width, int height, std::uint32_t color);
painter line(int x1, int y1, int x2, int y2, std::uint32_t color, int width = 1);

/// A label that takes its font from the label element at an index.
painter label(int element, std::string_view text, int width, int height);

class element
{
public:
    element(kind type, std::string_view name) : type_(type), name_(name) {}

    element& set(std::uint32_t field, std::string value);

    element& size(int width, int height) { return set(2, tagged::int32(width)).set(3, tagged::int32(height)); }
    element& box_offset(int x, int y) { return set(4, tagged::int32(x)).set(5, tagged::int32(y)); }
    element& touchable() { return set(6, tagged::boolean(true)); }
    element& droppable() { return set(7, tagged::boolean(true)); }

    /// These also make it touchable.
    element& on_begin(std::string_view function) { return touchable().set(8, tagged::text(function)); }
    element& on_cancel(std::string_view function) { return touchable().set(9, tagged::text(function)); }
    element& on_move(std::string_view function) { return touchable().set(10, tagged::text(function)); }
    element& on_end(std::string_view function) { return touchable().set(11, tagged::text(function)); }

    /// For components: one more frame, and playing the frames (-1 times is without end).
    element& frame(const std::vector<painter>& children);
    element& plays(int interval, int times = -1);

    const std::string& name() const { return name_; }

    /// The kind and the fields, as the element section holds them. The name is not among them.
    std::string bytes() const;

private:
    kind type_;
    std::string name_;
    fields fields_;
    std::vector<std::string> frames_;
};

/// An image element that shows a rectangle of the library's texture at an index, and is as large as that.
element image(std::string_view name, int texture, int x, int y, int width, int height);

/// A label element.
element font(std::string_view name, float size, std::uint32_t color);

struct texture
{
    std::string file;
    std::uint8_t type = 0; ///< a texture type of the library format; 0 is PNG
};

struct library
{
    std::vector<std::string> dependencies = {};
    std::vector<texture> textures = {};
    std::vector<element> elements = {};

    /// The whole file.
    std::string bytes() const;

    /// Its pieces, for files with other sections: the body is the opening followed by sections.
    std::string opening() const;
    std::string texture_section() const;
    std::string element_section() const;
    std::string name_section() const;
};

} // namespace test::ui
