// The UI's update and drawing pass, up to where the frame is handed to the GPU.
#include "engine/render/renderer.h"
#include "sui/lifecycle.h"
#include "sui/widget/scomponent.h"
#include "sui/widget/shapes.h"
#include "sui/widget/smanager.h"
#include "support/comparison.h"

namespace
{

constexpr int widgets_per_panel = 10;
constexpr int an_hour = 3'600'000;

/// A component that plays its frames and fades, with rectangles in each frame.
void show_panel(int number)
{
    const auto panel = clib::make_ref<sui::scomponent>();
    for (int index = 1; index < widgets_per_panel; ++index)
    {
        const auto rectangle = clib::make_ref<sui::srectangle>();
        rectangle->set_position(index * 4, 0);
        rectangle->set_width_height(3, 3);
        rectangle->set_fill_color(0xff336699);
        panel->add(0, rectangle.get());
        panel->add(1, rectangle.get());
    }
    panel->set_position(number % 20 * 40, number / 20 * 4);
    panel->alpha(0, 255, 128, an_hour);
    panel->show();
}

void update_and_draw(benchmark::State& state)
{
    for (int number = 0; number < state.range(0) / widgets_per_panel; ++number)
        show_panel(number);

    for ([[maybe_unused]] auto iteration : state)
    {
        sui::run_frame(0);
        engine::renderer::get_instance().begin_frame();
        sui::smanager::get_instance().render();
    }
    sui::shut_down();
}
BENCHMARK(update_and_draw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

const bench::comparison linear{"update and drawing pass, 10,000 widgets against 1,000", "update_and_draw/10000",
                               "update_and_draw/1000", 12};

} // namespace
