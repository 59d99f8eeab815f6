// Animation files and their click blocks, through to the frames of every state and the hit test.
#include "fuzz_target.h"
#include "sui/animation/animated_draw_info.h"
#include "support/formats/animation.h"

// The first seed has to be taken before the flag is set, as both come from the same file object
// and differ only in whether the click block is compressed.
std::vector<std::string> fuzz::seeds()
{
    test::ani::file file = test::ani::flip_book({{2, 2, test::red}, {2, 2, test::blue}});
    file.states.push_back({3, 0, {{{1, -5, 5, 2, 100}, {7}}}, {{0, 1}}});
    file.click = {.pieces = {{{9, 9, 1}, -2, -2}, {{3, 3, 1}, 1, 1}}};
    const std::string plain = file.bytes();
    file.click->compressed = true;
    return {plain, file.bytes()};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    clib::byte_span click_section;
    std::optional<sui::animated_resource> tables = sui::animated_resource::read(input, click_section);
    if (!tables)
        return;
    // The click block is parsed apart from the tables, so a null result here only leaves out the
    // hit test below.
    const auto click = sui::click_bitmap_data::parse_click_bit_bitmap(click_section);
    const auto data = clib::make_ref<sui::animated_resource_data>("fuzzed", std::move(*tables), 0);

    engine::layer layer;
    sui::frame_schedule schedule;
    sui::animated_draw_info shown{*data, layer, schedule, 0, 0};
    for (const auto& [id, state] : data->get_resource().states)
    {
        shown.set_ani_state(id, {}, id % 2 == 0, sui::animated_draw_info::no_interval, true);
        shown.update_ani_view({}, 0);
        // 65536 is one more than 16 bits can hold.
        shown.advance(UINT16_MAX + 1);
        shown.take_loops(UINT32_MAX);
        // The points run along a diagonal from (-4, 11) to (11, -4), so they start and end at
        // negative coordinates.
        for (int place = -4; click && place < 12; ++place)
            click->hits(id, 0, place, 7 - place);
    }
}
