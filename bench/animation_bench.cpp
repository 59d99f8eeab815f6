/*
 * Times one interface update while 100 or 500 three-part animations play. The setup ships one file
 * per part, loads it into every animation under that part's number, starts them all and runs one
 * update before the allocation count is read, so that first-time work stays outside the timed
 * loop. The loop then does nothing but update, and the animations are stopped before their
 * references go.
 */
#include "clib/memory/memory_manager.h"
#include "sui/animation/sanimation.h"
#include "sui/widget/smanager.h"
#include "support/comparison.h"
#include "support/formats/animation.h"
#include "support/ui_stage.h"

namespace
{

constexpr int part_count = 3;

/// The update of that many playing animations, whose frames last `interval` milliseconds.
void playing(benchmark::State& state, int interval)
{
    static auto* const stage = new test::ui_stage; // a process has one, and every repetition needs it
    clib::vector<clib::ref<sui::sanimation>> animations(state.range(0));
    const std::string file =
        test::ani::flip_book({{8, 8, test::red}, {8, 8, test::green}, {8, 8, test::blue}}, interval).bytes();
    for (auto& animation : animations)
        animation = sui::sanimation::create();
    for (std::uint16_t type = 0; type < part_count; ++type)
    {
        // The interval is part of the name because the captures share one stage: "100-2" and
        // "60000-2" must stay different files.
        const std::string name = std::to_string(interval) + "-" + std::to_string(type);
        stage->files.ship(name, file);
        for (const auto& animation : animations)
            animation->load_file(name, type);
    }
    for (const auto& animation : animations)
    {
        animation->play();
        animation->start_run();
    }

    sui::smanager& ui = sui::smanager::get_instance();
    ui.update(0);
    // The counter below is the growth over all iterations together, not per update.
    const std::uint64_t allocated = clib::memory_manager::get_instance().get_all_malloc_memory();
    for ([[maybe_unused]] auto _ : state)
        ui.update(0);
    state.counters["bytes_allocated"] =
        static_cast<double>(clib::memory_manager::get_instance().get_all_malloc_memory() - allocated);

    for (const auto& animation : animations)
        animation->stop_run();
    ui.update(0);
}

BENCHMARK_CAPTURE(playing, usual, 100)->Arg(100)->Arg(500);
BENCHMARK_CAPTURE(playing, unchanged, 60000)->Arg(500);

// Five times the animations may take six times as long, which leaves a fifth above linear growth.
const bench::comparison linear{"the update of 500 animations of three parts", "playing/usual/500", "playing/usual/100",
                               6.0};

} // namespace
