/*
 * Assembles UI libraries from painters and elements, which gather numbered fields through chained
 * calls. A painter becomes two values in a frame, frames become one field of an element, and the
 * library writes its elements between the textures and the names. What a field number means
 * depends on the kind: 18 is the texture of an image but the interval of a playing component.
 */
#include "support/formats/ui_library.h"

#include "support/formats/bytes.h"
#include "support/formats/files.h"

namespace test::ui
{
namespace
{

std::string code_of(kind type)
{
    return tagged::uint8(static_cast<std::uint8_t>(type));
}

// The length leaves out the tag and itself.
std::string section(const char* tag, const std::string& content)
{
    return tag + u32(std::ssize(content)) + content;
}

} // namespace

// Field 0 tells how the element is given: 0 for an index in field 1, 1 for a name in field 2.
painter::painter(kind type, int element) : type_(type)
{
    set(0, tagged::uint8(0)).set(1, tagged::uint16(element));
}

painter::painter(kind type, std::string_view element) : type_(type)
{
    set(0, tagged::uint8(1)).set(2, tagged::text(element));
}

// Appends without replacing, so setting a field twice writes it twice, as on_begin() followed by
// on_end() does with field 10.
painter& painter::set(std::uint32_t field, std::string value)
{
    fields_.emplace_back(field, std::move(value));
    return *this;
}

std::vector<std::string> painter::values() const
{
    return {code_of(type_), tagged::record(fields_)};
}

painter rectangle(int width, int height, std::uint32_t color)
{
    return painter{kind::rectangle}
        .set(25, tagged::uint32(color))
        .set(27, tagged::int32(width))
        .set(28, tagged::int32(height));
}

painter line(int x1, int y1, int x2, int y2, std::uint32_t color, int width)
{
    painter made{kind::line};
    // Numbers the values 25 to 29 in the order listed, so the width lands in 29; the colour is set
    // apart in 31.
    for (std::uint32_t field = 25; const int value : {x1, y1, x2, y2, width})
        made.set(field++, tagged::int32(value));
    return made.set(31, tagged::uint32(color));
}

painter label(int element, std::string_view text, int width, int height)
{
    return painter{kind::label, element}
        .set(25, tagged::text(text))
        .set(26, tagged::int32(width))
        .set(27, tagged::int32(height));
}

element& element::set(std::uint32_t field, std::string value)
{
    fields_.emplace_back(field, std::move(value));
    return *this;
}

element& element::frame(const std::vector<painter>& children)
{
    std::vector<std::string> values;
    for (const painter& child : children)
    {
        // Kind and fields lie side by side in one flat list, so two children make four values.
        for (std::string& value : child.values())
            values.push_back(std::move(value));
    }
    frames_.push_back(tagged::record({{25, tagged::list(values)}}));
    return *this;
}

element& element::plays(int interval, int times)
{
    return set(18, tagged::int32(interval)).set(19, tagged::boolean(true)).set(22, tagged::int32(times));
}

// Frames are added to a copy, which lets the element be written repeatedly or extended afterwards.
// They come last whatever the order of calls, and field 23 is absent without frames.
std::string element::bytes() const
{
    fields all = fields_;
    if (!frames_.empty())
        all.emplace_back(23, tagged::list(frames_));
    return code_of(type_) + tagged::record(all);
}

element image(std::string_view name, int texture, int x, int y, int width, int height)
{
    element made{kind::image, name};
    // The size is written twice: in fields 2 and 3 for the element, and in 21 and 22 for the
    // rectangle of the texture.
    made.size(width, height).set(18, tagged::uint16(texture));
    for (std::uint32_t field = 19; const int value : {x, y, width, height})
        made.set(field++, tagged::int32(value));
    return made;
}

element font(std::string_view name, float size, std::uint32_t color)
{
    return element{kind::label, name}.set(19, tagged::float32(size)).set(21, tagged::uint32(color));
}

std::string library::bytes() const
{
    return headed(file_kind::ui_library, opening() + texture_section() + element_section() + name_section());
}

// Unlike the sections after it, LIBS has no length in front of its list.
std::string library::opening() const
{
    std::vector<std::string> names;
    names.reserve(dependencies.size());
    for (const std::string& name : dependencies)
        names.push_back(tagged::text(name));
    return "SUI" + u8(0) + "LIBS" + tagged::list(names);
}

std::string library::texture_section() const
{
    std::string content = u16(std::ssize(textures));
    for (const texture& embedded : textures)
        content += u8(embedded.type) + u32(std::ssize(embedded.file)) + embedded.file;
    return section("RESS", content);
}

std::string library::element_section() const
{
    // This count is a tagged value, while those of the texture and name sections are plain
    // numbers.
    std::string content = tagged::uint16(elements.size());
    for (const element& described : elements)
        content += described.bytes();
    return section("ELEM", content);
}

std::string library::name_section() const
{
    std::string content = u32(std::ssize(elements));
    // The index ties a name to its element, so it has to follow the order element_section()
    // writes.
    for (int index = 0; const element& described : elements)
        content += u16(std::ssize(described.name())) + described.name() + u16(index++);
    return section("NAME", content);
}

} // namespace test::ui
