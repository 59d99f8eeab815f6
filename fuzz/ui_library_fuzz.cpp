// UI library files, from their bytes through to widgets that are built, started, drawn and touched.
#include "fuzz_target.h"
#include "sui/data/sdata_manager.h"
#include "sui/lifecycle.h"
#include "sui/widget/sbase_factory.h"
#include "sui/widget/smanager.h"
#include "support/formats/files.h"
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

namespace
{

// Cut off the front of the seeds here, and put back by run with values that fit the input.
constexpr std::size_t header_size = 44;
// As many indices are tried for each library, however many elements it has.
constexpr std::size_t elements_built = 24;

/// A record or painter with a small number in each field of a range.
template <class Described>
Described filled(Described described, std::uint32_t first, std::uint32_t last)
{
    for (std::uint32_t field = first; field <= last; ++field)
        described.set(field, test::tagged::int32(static_cast<std::int32_t>(field % 5)));
    return described;
}

} // namespace

/// The inputs are bodies: a header that doesn't fit its file would end nearly every run at once.
std::vector<std::string> fuzz::seeds()
{
    using namespace test;
    using ui::kind;

    const ui::painter marker = ui::rectangle(8, 8, red).on_end("handler");
    const std::string indicator = tagged::record({{1, tagged::int32(2)}, {15, marker.as_field()}});
    ui::library library{.dependencies = {"input", "other"}, .textures = {{png(quadrants(4, 4))}}};
    // The indices follow from the order: the image is 0 and the font is 1, which is how the first
    // frame refers to them. The second frame names input:film, the component itself, since run
    // loads the library as input, so the film contains itself.
    library.elements = {
        ui::image("image", 0, 0, 0, 4, 4),
        ui::font("font", 12, white),
        ui::element{kind::component, "film"}
            .size(50, 50)
            .touchable()
            .plays(1, 2)
            .frame({{kind::image, 0}, ui::label(1, "text", 40, 20), ui::line(0, 0, 9, 9, green)})
            .frame({marker, {kind::component, "input:film"}, {kind::button, "other:film"}}),
    };
    std::vector<std::string> bodies{library.bytes().substr(header_size)};
    // Adds one body for each kind code from image to conveyor. The element of that kind is at
    // index 0 and is shown by the component after it. Elements and painters get small numbers in a
    // range of fields, whether or not the kind uses them.
    for (auto code = static_cast<std::uint8_t>(kind::image); code <= static_cast<std::uint8_t>(kind::conveyor); ++code)
    {
        const auto type = static_cast<kind>(code);
        ui::element element = filled(ui::element{type, "e"}.size(40, 30).touchable(), 18, 47).frame({marker});
        // Field 28 is set once more after the filling, with a record that holds the marker for a
        // list and with the marker itself for the other kinds.
        library.elements = {element.set(28, type == kind::list ? indicator : marker.as_field()),
                            ui::element{kind::component, "top"}.size(99, 99).touchable().frame(
                                {filled(ui::painter{type, 0}.touchable(), 25, 31)})};
        bodies.push_back(library.bytes().substr(header_size));
    }
    return bodies;
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    static auto& stage = *new test::ui_stage{64, 64};
    stage.files.ship("input.sui", test::headed(test::file_kind::ui_library, clib::as_text(input)));

    // A library that fails to load gives null, and the run goes straight to the cleaning up.
    if (const sui::sdata_library* library = sui::sdata_manager::get_instance().load("input.sui", "input"))
    {
        for (std::size_t index = 0; index < elements_built; ++index)
            sui::smanager::get_instance().show_sui(sui::sbase_factory::create_sbase(library->get_sdata(index)).get());
        // The widgets get a step before they are touched, and another afterwards for what the
        // touch set off. The finger goes down at (3, 3), moves to (20, 20) and is lifted there.
        stage.step();
        stage.press(3, 3);
        stage.move(20, 20);
        stage.lift(20, 20);
        stage.step();
    }
    // The managers outlive the run, so this keeps the widgets and libraries of one input from
    // reaching the next.
    sui::shut_down();
    stage.log.take();
}
