// Scrolling a long list, and filling a rich box.
#include "engine/render/renderer.h"
#include "sui/lifecycle.h"
#include "sui/widget/shapes.h"
#include "sui/widget/slist.h"
#include "sui/widget/srichbox.h"
#include "support/comparison.h"
#include "support/screen.h"

namespace
{

constexpr int width = 320;
constexpr int height = 480;
constexpr int row_height = 22;

const bench::comparison text{"filling a rich box, 100,000 characters against 10,000", "fill_rich_box/100000",
                             "fill_rich_box/10000", 12};
const bench::comparison chat{"filling a rich box line by line, 2,000 lines against 200", "fill_rich_box_by_line/2000",
                             "fill_rich_box_by_line/200", 12};

/// The vertices of a frame are those of the rows in the box, however many rows there are. Placing them all is what
/// takes longer in a long list.
void scroll_list(benchmark::State& state)
{
    constexpr int scrolled_range = 20 * row_height;

    test::screen display{width, height};
    const auto rows = clib::make_ref<sui::slist>();
    rows->set_width_height(width, height);
    rows->set_direction_style(sui::sui_direction_vert);
    for (int index = 0; index < state.range(0); ++index)
    {
        const auto row = clib::make_ref<sui::srectangle>();
        row->set_width_height(width, row_height);
        row->set_fill_color(0xff336699);
        rows->add(row.get());
    }
    display.scene().add_child(*rows);

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        rows->set_real_distance(-(++frame % scrolled_range));
        display.run_frame();
    }
    rows->set_real_distance(0);
    display.run_frame();
    state.counters["vertices"] = static_cast<double>(engine::renderer::get_instance().get_statistics().vertices);
    rows->remove_all();
    sui::shut_down();
}
BENCHMARK(scroll_list)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

void fill_rich_box(benchmark::State& state)
{
    const test::screen display{width, height};
    std::string content;
    for (int count = 0; count < state.range(0); count += 10)
        content += "some 中文 ab";

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto box = clib::make_ref<sui::srichbox>();
        box->set_width_height(width, height);
        box->insert_utf8(content, {"", 20, 0xffffffff, 0}, false);
        benchmark::DoNotOptimize(box->get_all_height());
    }
    sui::shut_down();
}
BENCHMARK(fill_rich_box)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// As a chat box is filled: every insertion places the box, and the lines before the last stay where they are.
void fill_rich_box_by_line(benchmark::State& state)
{
    const test::screen display{width, height};
    for ([[maybe_unused]] auto iteration : state)
    {
        const auto box = clib::make_ref<sui::srichbox>();
        box->set_width_height(width, height);
        for (int line = 0; line < state.range(0); ++line)
            box->insert_utf8("someone: 中文 ab", {"", 20, 0xffffffff, 0}, true);
        benchmark::DoNotOptimize(box->get_all_height());
    }
    sui::shut_down();
}
BENCHMARK(fill_rich_box_by_line)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
