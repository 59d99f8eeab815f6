/*
 * Draws the parts of a panel with a heading, a progress bar, a list, a chat line and a button, and
 * packs them into the bytes of a UI library. The helpers add their fonts, textures and elements to
 * one library_builder and return painters that refer to those elements by index. An element must
 * therefore be added before anything that shows it, and the component that holds all the painters
 * is added last.
 */
#include "assets.h"
#include "canvas.h"
#include "support/formats/ui_library.h"

namespace village
{
namespace
{

namespace tagged = test::tagged;
namespace ui = test::ui;

constexpr int panel_width = 340;
constexpr int panel_height = 216;
constexpr int margin = 14;
constexpr int inner_width = panel_width - 2 * margin;
constexpr int row_height = 30;
constexpr int button_width = 78;
constexpr int bar_width = 216;
constexpr int bar_height = 14;
constexpr int list_height = 120;

// Fields of the library format that the writer has no word for.
constexpr std::uint32_t label_layout = 22;
constexpr std::uint32_t text_limit = 28;
constexpr std::uint32_t list_directions = 25;

constexpr std::uint8_t left_and_middle = 0x21;
constexpr std::uint8_t centred = 0x22;
constexpr std::uint8_t column_that_scrolls_vertically = 0x11;

// Paints the filled shape first and its edge over it. Taking the absolute value of the distance
// and subtracting 0.7 turns the area into a band 1.4 wide along the outline. The old distance
// function is captured by copy, because the new one takes its place in the same member and would
// otherwise call itself.
test::picture plate(int width, int height, double radius, std::uint32_t fill, std::uint32_t edge)
{
    test::picture canvas{width, height};
    shape outline = box(1, 1, width - 2, height - 2, radius);
    paint(canvas, outline, fill);
    outline.distance = [filled = outline.distance](point at) { return std::abs(filled(at)) - 0.7; };
    paint(canvas, outline, edge);
    return canvas;
}

/// Elements are named by their index where they are placed.
class library_builder
{
public:
    int add(ui::element element)
    {
        // Elements are only ever appended, so an index that was handed out stays right.
        library_.elements.push_back(std::move(element));
        return static_cast<int>(library_.elements.size()) - 1;
    }

    ui::painter image(std::string_view name, const test::picture& shown)
    {
        // The texture goes in first, since the element refers to it as the last one in the list.
        // Each call adds a texture and an element, even for a picture that was added before.
        library_.textures.push_back({test::png(shown)});
        return {ui::kind::image,
                add(ui::image(name, static_cast<int>(library_.textures.size()) - 1, 0, 0, shown.width, shown.height))};
    }

    std::string bytes() const { return library_.bytes(); }

private:
    ui::library library_;
};

ui::painter bell_button(library_builder& library)
{
    const int font = library.add(ui::font("button_font", 15, 0xff4a3010).set(label_layout, tagged::uint8(centred)));
    const ui::painter up = library.image("button_up", plate(button_width, row_height, 8, 0xfff2c765, 0xffffe9ae));
    const ui::painter down = library.image("button_down", plate(button_width, row_height, 8, 0xffc9993c, 0xffe0b860));
    ui::painter caption = ui::label(font, "Ring 铃", button_width, row_height);
    ui::element button{ui::kind::button, "button"};
    // Both frames share one caption element. The second frame moves a copy of its painter down by
    // one pixel, so the first frame's caption stays where it is.
    button.size(button_width, row_height).frame({up, caption}).frame({down, ui::painter{caption}.at(0, 1)});
    return ui::painter{ui::kind::button, library.add(button)}.still();
}

ui::painter progress_bar(library_builder& library)
{
    ui::element bar{ui::kind::progress, "bar"};
    bar.size(bar_width, bar_height)
        .frame({library.image("bar_fill", plate(bar_width, bar_height, 6, 0xff7fd069, 0xffc4f0a8))});
    return {ui::kind::progress, library.add(bar)};
}

ui::painter chat_line(library_builder& library, int width)
{
    ui::element line{ui::kind::textbox, "chat_line"};
    line.set(19, tagged::float32(15))
        .set(21, tagged::uint32(test::white))
        .set(label_layout, tagged::uint8(left_and_middle));
    line.set(text_limit, tagged::uint32(36));
    // The width and height are set on the painter here, not on the element as the button and the
    // bar do it.
    return ui::painter{ui::kind::textbox, library.add(line)}
        .set(26, tagged::int32(width))
        .set(27, tagged::int32(row_height))
        .touchable();
}

} // namespace

std::string panel_library()
{
    // The bottom row starts at 216 - 14 - 30 = 172. The chat is 312 - 78 - 8 = 226 wide and runs
    // from 14 to 240, which leaves a gap of 8 before the button at 248.
    constexpr int chat_top = panel_height - margin - row_height;
    constexpr int chat_width = inner_width - button_width - 8;
    constexpr int bar_left = panel_width - margin - bar_width;

    library_builder library;
    const int heading =
        library.add(ui::font("heading", 15, 0xffffe9ae).set(label_layout, tagged::uint8(left_and_middle)));
    const int log = library.add(ui::element{ui::kind::list, "log"}
                                    .size(inner_width, list_height)
                                    .set(list_directions, tagged::uint8(column_that_scrolls_vertically)));

    // A braced list is evaluated from left to right, so the calls in it add their elements in this
    // order. Each back is listed before the part that lies on it.
    const std::vector<ui::painter> children{
        library.image("back", plate(panel_width, panel_height, 14, 0xd81e2a30, 0xffc8a862)),
        ui::label(heading, "Explored", bar_left - margin, 22).at(margin, margin - 4),
        library.image("bar_back", plate(bar_width, bar_height, 6, 0xff10181c, 0xff55646c)).at(bar_left, margin),
        progress_bar(library).named("explored").at(bar_left, margin),
        ui::painter{ui::kind::list, log}.named("log").at(margin, 42).touchable(),
        library.image("chat_back", plate(chat_width, row_height, 8, 0xff10181c, 0xff55646c)).at(margin, chat_top),
        chat_line(library, chat_width - 16).named("chat").at(margin + 8, chat_top),
        bell_button(library).named("bell").at(panel_width - margin - button_width, chat_top).on_end("panel.on_bell"),
    };
    library.add(ui::element{ui::kind::component, "panel"}
                    .size(panel_width, panel_height)
                    .on_end("panel.on_tap")
                    .frame(children));
    return library.bytes();
}

} // namespace village
