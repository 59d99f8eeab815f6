/*
 * Checks how records and painters take their fields from encoded data: which number belongs to
 * which field, what is converted, and what is left after a failure. There are three ways in. Field
 * by field, a record accepts gaps and values of the wrong type and keeps its defaults; from a
 * whole map it demands its required fields; from a plain stream it reads fixed positions. The
 * helpers encode the given fields and decode them again, so the records meet the same values as
 * from a library file. The field numbers partly differ between the ways, which is why the tests
 * treat them apart.
 */
#include "clib/io/memory_stream.h"
#include "sui/data/container_records.h"
#include "sui/data/painters.h"
#include "sui/data/records.h"
#include "support/formats/bytes.h"
#include "support/formats/ui_library.h"

#include <gtest/gtest.h>

namespace
{

using namespace test::tagged;
using sui::handler;
using test::ui::fields;

/// Fills `target` from an encoded map: field by field, or as a whole.
template <class Value = clib::sio_data_buf>
bool fill(clib::field_record& target, const fields& given)
{
    // Has to be a variable of its own, since the stream only gets a view of these bytes.
    const std::string bytes = record(given);
    clib::simem_stream input{clib::as_bytes(bytes)};
    Value value;
    EXPECT_TRUE(value.unserializ(&input));
    // The type of the value picks the way: the buffered one hands out a reader for single fields,
    // the other its complete map.
    if constexpr (std::is_same_v<Value, clib::sio_data_buf>)
        return target.unserialize(value.get_map_reader());
    else
        return target.unserialize(value.get_map());
}

template <class Record>
Record read(sui::sui_type type, const fields& given)
{
    Record made{type, nullptr};
    // Succeeds even with missing or unusable fields, so the tests that follow look at the values
    // and not at the result.
    EXPECT_TRUE(fill(made, given));
    return made;
}

/// Every field of a range holds its own number, which shows where each one goes.
fields numbered(std::uint32_t first, std::uint32_t last, fields more = {})
{
    // These are added behind the fields passed in, so calls can be nested to leave a gap for a
    // field with a real value.
    for (std::uint32_t id = first; id <= last; ++id)
        more.emplace_back(id, uint32(id));
    return more;
}

std::string frame_of(const std::vector<std::string>& values)
{
    // Painters are in field 25, as a kind followed by its record, and so on in turn. Field 24 has
    // to be passed over.
    return record({{24, text("skipped")}, {25, list(values)}});
}

TEST(records, number_their_handlers_otherwise_than_painters)
{
    fields names;
    for (std::uint32_t id = 8; id <= 23; ++id)
        names.emplace_back(id, text(std::to_string(id)));
    const auto in_order = [](const sui::widget_settings& settings)
    {
        std::string joined;
        for (const handler event :
             {handler::touch_begin, handler::touch_move, handler::touch_end, handler::touch_cancel, handler::drag_start,
              handler::drag_cancel, handler::drag_enter, handler::drag_out, handler::drag_end})
            joined.append(settings.handlers[event]).append(" ");
        return joined;
    };
    // In a record touch_cancel has field 9, right after touch_begin, while the painters go through
    // 15 to 23 in the order of the events.
    EXPECT_EQ(in_order(read<sui::sdata>(sui::sui_type_line, names).get_settings()), "8 10 11 9 12 13 14 15 16 ");
    EXPECT_EQ(in_order(read<sui::spainter>(sui::sui_type_conveyor, names).get_settings()),
              "15 16 17 18 19 20 21 22 23 ");
}

TEST(records, take_low_bytes_keep_defaults_and_skip_unknown_fields)
{
    // The second name replaces the first. 0x500000007 keeps its low 32 bits, 7, and 0x10009
    // becomes 9, while 0x100 turns into false, as its low byte is 0. A text or a list where a
    // number belongs leaves the 0, and the number in field 18 leaves the font name empty.
    const auto box = read<sui::sdata_textbox>(sui::sui_type_textbox, {{1, text("first")},
                                                                      {99, text("unknown")},
                                                                      {1, text("second")},
                                                                      {2, int64(0x500000007)},
                                                                      {3, text("no number")},
                                                                      {4, list({int32(3)})},
                                                                      {6, int32(0x100)},
                                                                      {18, int32(5)},
                                                                      {19, float32(12.5F)},
                                                                      {28, int32(0x10009)}});
    EXPECT_EQ(box.get_settings().name, "second");
    EXPECT_EQ(std::tuple(box.get_width(), box.get_height(), box.get_box_offset_x()), std::tuple(7, 0, 0));
    EXPECT_FALSE(box.get_settings().receives_touches);
    EXPECT_EQ(box.font_name, "");
    EXPECT_EQ(box.font_size, 12.5F);
    EXPECT_EQ(box.border_weight, 0.8F);
    EXPECT_EQ(box.max_length, 9);

    const auto bar = read<sui::spainter_progress>(sui::sui_type_progress, {});
    EXPECT_EQ(std::tuple(bar.get_alpha(), bar.play.loop, bar.play.repeat_count, bar.maximum),
              std::tuple(255, true, -1, 100));
}

TEST(records, of_lists_bars_and_flops_have_their_fields_after_the_components)
{
    const std::string track = test::ui::rectangle(4, 6, 0).at(1, 2).as_field();
    // Field 25 packs two values into one byte: 0x21 has the style 1 in its low half and the
    // direction of movement 2 in its high half. Of the indicators only field 29 gets a record; the
    // number in field 30 makes none.
    const auto grid = read<sui::sdata_listview>(
        sui::sui_type_listview,
        numbered(37, 47,
                 {{25, uint8(0x21)}, {26, int32(3)}, {29, record({{5, uint32(77)}, {15, track}})}, {30, int32(1)}}));
    EXPECT_EQ(std::tuple(grid.direction_style, grid.move_direction, grid.spacing_x), std::tuple(1, 2, 3));
    EXPECT_EQ(std::tuple(grid.items_per_page, grid.overshoot, grid.pull_distance, grid.move_action_length,
                         grid.move_return_time, grid.inertia_time, grid.rows, grid.columns),
              std::tuple(37U, 38, 39, 40U, 41U, 42U, 46, 47));
    EXPECT_FALSE(grid.indicators[0] || grid.indicators[2]);
    ASSERT_TRUE(grid.indicators[1]);
    EXPECT_EQ(grid.indicators[1]->fade_in.duration, 77U);
    EXPECT_EQ(grid.indicators[1]->get_painter()->get_y(), 2);

    EXPECT_EQ(read<sui::sdata_trackbar>(sui::sui_type_trackbar, {{28, track}}).track->get_type(),
              sui::sui_type_rectangle);
    // The second field 28 is no painter, and it takes away the track that the first one had set.
    EXPECT_FALSE(read<sui::sdata_process>(sui::sui_type_progress, {{28, track}, {28, int32(1)}}).track);

    auto flop = read<sui::sdata_flop>(sui::sui_type_flop, numbered(18, 25));
    // On this way 18 is the interval, while the index and the window size keep their defaults of 0
    // and 5, though 19 to 22 were given as well.
    EXPECT_EQ(
        std::tuple(flop.interval, flop.current_index, flop.window_size, flop.mode, flop.fixed, flop.step_distance),
        std::tuple(18, 0U, 5U, 24, 25, 15.0F));
    // An unknown field is accepted by a flop but refused by a list.
    EXPECT_TRUE(flop.feild(99, {}));
    EXPECT_FALSE(sui::sdata_factory::create(sui::sui_type_list, nullptr)->feild(99, {}));
}

TEST(records, keep_the_frames_before_one_that_fails)
{
    // Three pairs, of which the middle one has a number for its record. It is passed over, so the
    // second painter is the line.
    const std::string good = frame_of({uint8(12), record({}), uint8(3), int32(0), uint8(3), record({})});
    // A frame without field 25, and one with a painter of kind 16, which cannot be made.
    for (const std::string& bad : {record({{24, list({})}}), frame_of({uint8(16), record({})})})
    {
        // The 7 is skipped, but the bad frame ends its list, so the good one behind it is lost.
        // The second field 23 still adds a frame, which stays empty because its painters are no
        // list. That makes 2.
        const auto component = read<sui::sdata_component>(
            sui::sui_type_component, {{23, list({good, int32(7), bad, good})}, {23, list({record({{25, int32(0)}})})}});
        ASSERT_EQ(component.frames.size(), 2U);
        EXPECT_EQ(component.get_frame(0)->painters.size(), 2U);
        EXPECT_EQ(component.get_frame(0)->get_painter(1)->get_type(), sui::sui_type_line);
        EXPECT_EQ(component.get_frame(1)->get_painter(0), nullptr);
        EXPECT_EQ(component.get_frame(2), nullptr);
    }
}

TEST(records, exist_for_every_kind_that_a_library_can_describe)
{
    // Goes past both ends of the range, so that numbers which are no kind at all are tried too.
    for (int code = -1; code <= 21; ++code)
    {
        const auto type = static_cast<sui::sui_type>(code);
        const bool described = code >= 1 && code <= 18 && code != sui::sui_type_custom;
        EXPECT_EQ(sui::sdata_factory::create(type, nullptr) != nullptr, described) << code;
        EXPECT_EQ(sui::spainter_factory::create_painter(type, nullptr) != nullptr, described) << code;
    }
}

TEST(records, read_a_whole_map_only_when_it_has_every_required_field)
{
    sui::sdata_textbox box{sui::sui_type_textbox, nullptr};
    // Field 21 is missing, and the reading stops there: the height from field 3 has been taken,
    // the layout is still 0.
    EXPECT_FALSE(fill<clib::sio_data>(box, numbered(1, 20, {{22, uint8(1)}})));
    EXPECT_EQ(std::tuple(box.get_height(), box.layout), std::tuple(3, 0));
    // Fields 1 to 26 are enough; the maximum length, field 28 above, is not demanded.
    EXPECT_TRUE(fill<clib::sio_data>(box, numbered(1, 26)));

    // Here a painter carries its kind in field 4, and the flop shares fields 18 to 22 with the component.
    const std::string placed = record(numbered(5, 23, {{4, uint8(12)}, {0, uint8(0)}, {1, uint16(2)}}));
    const std::string unplaced = record(numbered(5, 23, {{4, uint8(12)}}));
    sui::sdata_flop flop{sui::sui_type_flop, nullptr};
    // The inner call gives 24 to 26 and the real field 23, the outer one adds 1 to 22, so nothing
    // up to 26 is missing.
    ASSERT_TRUE(
        fill<clib::sio_data>(flop, numbered(1, 22, numbered(24, 26, {{23, list({frame_of({placed, unplaced})})}}))));
    // Field 18 serves twice here, as the interval and as the current index, and 19 is the window
    // size.
    EXPECT_EQ(std::tuple(flop.interval, flop.current_index, flop.window_size), std::tuple(18, 18U, 19U));
    EXPECT_EQ(flop.get_frame(0)->get_painter(0)->get_layout(), 14U);
    // Fields 0 and 1, the reference to an element, are missing here. The painter stays in the
    // frame, but its layout in field 14 is not taken.
    EXPECT_EQ(flop.get_frame(0)->get_painter(1)->get_layout(), 0U);

    sui::spainter_indicate indicator{nullptr};
    EXPECT_FALSE(fill<clib::sio_data>(indicator, {}));
    // The painter in field 15 is all that an indicator demands; the rest keeps its defaults.
    EXPECT_TRUE(fill<clib::sio_data>(indicator, {{15, placed}}));
    EXPECT_EQ(std::tuple(indicator.style, indicator.fade_out.to), std::tuple(0, 180));
}

TEST(records, read_a_stream_to_its_last_byte)
{
    // A name, four numbers, two single bytes, then nine handlers, each with a length of two bytes:
    // an empty one, "c" and seven empty ones in the 14 zeros. The second is touch_cancel, as in
    // the numbered fields. 0x12c is the speed, 300, and one last byte follows.
    const std::string bytes = test::hex("0100 6e  02000000 03000000 04000000 05000000  01 00  0000 0100 63") +
                              std::string(14, '\0') + test::hex("2c010000 01");
    for (const std::size_t missing : {0, 1})
    {
        clib::simem_stream input{clib::as_bytes(bytes).first(bytes.size() - missing)};
        sui::sdata_conveyor conveyor{sui::sui_type_conveyor, nullptr};
        // Without the last byte the result is false, yet the values read before it are kept.
        EXPECT_EQ(conveyor.unserialize(&input), missing == 0);
        EXPECT_EQ(conveyor.get_settings().handlers[handler::touch_cancel], "c");
        EXPECT_EQ(std::tuple(conveyor.get_box_offset_y(), conveyor.speed), std::tuple(5, 300));
    }
}

} // namespace
