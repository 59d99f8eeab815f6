/*
 * Checks the way of an animation from its bytes to the frames on screen. Files spelled out byte by
 * byte go through the parser directly, or through the resource manager where the handling of a
 * stored file matters. The manager's cache is driven by handing it made-up times, and so are the
 * draw infos, which must agree with the frame schedule about when the next frame is due. The
 * manager is one shared instance, while layers and schedules belong to a single test.
 */
#include "sui/animation/animated_base.h"
#include "sui/animation/animated_draw_info.h"
#include "sui/animation/animated_resource_manager.h"
#include "support/formats/animation.h"
#include "support/formats/bytes.h"
#include "support/ui_stage.h"

#include <gtest/gtest.h>

namespace
{

using clib::as_bytes;
using sui::click_bitmap_data;
using test::hex;

/// Anchor (5, 6), then the mode and the image block as given; one element, state 2 twice and an empty state 3, signs.
std::string by_hand(const std::string& mode_and_images)
{
    // Numbers are little-endian. The first state 2 has interval 0x64 = 100 and one piece at (-2,
    // 7), depth -1, alpha 0x80; the second has interval 9 and a frame without pieces, so a reader
    // that let it win would show at once. Of the signs, value 3 and then 4 are given for frame 1
    // of state 2, and a second entry for state 2 gives 5 for frame 2.
    return test::headed(test::file_kind::animation,
                        hex("000000 0500 0600 0000") + mode_and_images + hex("0100 0000 0100 0200 0300 0400") +
                            hex("0300  0200 6400 01 01 0000 feff 0700 ffffffff 80  0200 0900 01 00  0300 0100 00") +
                            hex("0200  0200 02 0301 0401  0200 01 0502"));
}

// Mode 0: two bytes of data, aa bb, then two images. The first image has type 2 and the range 0 to
// 1, the second the range 1 to -1.
const std::string stored_images = hex("00 02000000 aabb  0200 02 00000000 01000000  00 01000000 ffffffff");

std::optional<sui::animated_resource> read(const std::string& file)
{
    clib::byte_span click_section;
    return sui::animated_resource::read(as_bytes(file), click_section);
}

TEST(animation_file, tables_are_read_in_every_mode_and_the_first_of_two_wins)
{
    const std::string own_length = hex("02 01000000 01000000 aa 0080");
    const std::string named = hex("01 00000000 0100 02") + "ab";
    // The same tables follow each kind of image block, so they come out right only if the reader
    // has passed over exactly the bytes of that block.
    for (const std::string& images : {stored_images, own_length, named, hex("03 00000000 0000")})
    {
        const auto resource = read(by_hand(images));
        ASSERT_TRUE(resource);
        // One state is left of three: the repeated state 2 and the state 3 without frames are
        // dropped.
        EXPECT_EQ(std::tuple(resource->anchor_y, resource->elements.at(0).height, resource->states.size()),
                  std::tuple(6, 4, 1));
        const sui::animated_piece& piece = resource->find_state(2)->frames.at(0).at(0);
        EXPECT_EQ(std::tuple(resource->find_state(2)->interval, piece.x, piece.y, piece.depth, piece.alpha),
                  std::tuple(100, -2, 7, -1, 128));
        // The second entry for state 2 is ignored as a whole, not merged into the first, so frame
        // 2 has no sign.
        EXPECT_EQ(std::pair(resource->find_sign(2, 1), resource->find_sign(2, 2).has_value()),
                  std::pair(std::optional<std::uint8_t>{3}, false));
    }

    const auto images = read(by_hand(stored_images))->images;
    // Offsets count from the start of the file: 44 bytes of header, 9 up to the mode, 1 for the
    // mode and 4 for the data length make 58. Both ends of a range belong to it, so 0 to 1 is 2
    // bytes, while an end before the start gives 0.
    EXPECT_EQ(std::tuple(images.at(0).bitmap_type, images.at(0).offset, images.at(0).size, images.at(1).size),
              std::tuple(2, 58, 2, 0));
    EXPECT_EQ(read(by_hand(named))->image_names.at(0), "ab");
}

TEST(animation_file, a_damaged_one_gives_nothing_and_a_download_of_it_is_deleted)
{
    const std::string whole = by_hand(stored_images);
    // Cuts the file at every possible length, so each field is once the one that is incomplete.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(read(whole.substr(0, size))) << size;

    const test::ui_stage stage;
    // Mode 1 with a data byte and mode 3 with a count of 1 are refused, though both modes were
    // read above with these at 0. The third file is sound except for what follows its declared
    // end.
    for (const std::string& bad :
         {by_hand(hex("01 01000000 aa 0000")), by_hand(hex("03 00000000 0100")), whole + "longer than its header says"})
    {
        stage.files.store("a.ani", bad);
        EXPECT_EQ(sui::animated_resource_manager::get_instance().load("a.ani"), nullptr);
        EXPECT_FALSE(stage.files.has_stored("a.ani"));
    }
}

TEST(animation_file, click_bits_go_by_rows_and_a_damaged_block_gives_none)
{
    // State 7, one frame, one piece at (10, -1), a bitmap of 4 x 2 in which only (0, 1) and (2, 1) are set.
    const std::string block =
        "CBB" +
        hex("2c000000 00 01 01 02  0100 0700 01 01 0000  0100 0000 0a00 ffff  0100 0400 0200 00000000  01000000 50");
    const auto parse = [](const std::string& section)
    { return click_bitmap_data::parse_click_bit_bitmap(as_bytes(section)); };
    // The block is found by its mark, whatever stands before and after it.
    const auto click = parse("junk" + block + "more");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->get_scale(), 2);
    EXPECT_TRUE(click->hits(7, 0, 12, 0));
    EXPECT_FALSE(click->hits(7, 0, 10, 0) || click->hits(7, 0, 11, 0) || click->hits(7, 1, 12, 0) ||
                 click->hits(8, 0, 12, 0));

    const auto with = [&](std::size_t offset, const char* bytes)
    { return std::string{block}.replace(offset, 1, hex(bytes)); };
    // Offset 3 is the low byte of the length, 44, and one more or less is refused. At offset 31
    // the height goes from 2 to 5, which needs 20 bits where one byte is stored; at offset 35 a
    // number of four bytes goes from 0 to 65536.
    for (const std::string& bad :
         {with(3, "2d"), with(3, "2b"), with(7, "01"), with(9, "00"), with(31, "05"), with(35, "01")})
        EXPECT_FALSE(parse(bad));
}

TEST(animation_cache, an_unused_resource_ages_out_and_a_used_one_stays)
{
    const test::ui_stage stage;
    auto& resources = sui::animated_resource_manager::get_instance();
    for (const char* name : {"idle", "brief", "used"})
        stage.files.ship(name, test::ani::flip_book({{4, 4, test::red}}).bytes());
    resources.load("idle");
    resources.load("brief", 600);
    // Holding this keeps the resource from ageing; the two others are loaded and not held.
    sui::resource_use use{*resources.load("used")};
    const auto cached_at = [&](std::uint64_t now)
    {
        resources.update(now);
        return std::tuple(resources.is_cached("idle"), resources.is_cached("brief"), resources.is_cached("used"));
    };

    EXPECT_EQ(cached_at(1000), std::tuple(true, true, true));
    // The resource with a limit of 600 is gone, while the one with the default limit is still
    // there 9999 after the first sweep.
    EXPECT_EQ(cached_at(10999), std::tuple(true, false, true));
    EXPECT_EQ(cached_at(11400), std::tuple(true, false, true)); // too soon after the last sweep
    // This is 500 after the last sweep that took place, enough for another one, which finds "idle"
    // past its limit. The call at 11400 came only 401 after it.
    EXPECT_EQ(cached_at(11499), std::tuple(false, false, true));
    use = {};
    // Without lazy release, a resource that was in use until now goes at the next sweep instead of
    // ageing first.
    resources.set_lazy_release(false);
    EXPECT_EQ(cached_at(12000), std::tuple(false, false, false));
}

TEST(animation_frames, a_late_frame_goes_on_by_one_and_skips_in_steps_of_the_interval_shown)
{
    const test::ui_stage stage;
    stage.files.ship("book",
                     test::ani::flip_book({{4, 4, test::red}, {4, 4, test::green}, {4, 4, test::blue}}).bytes());
    engine::layer layer;
    sui::frame_schedule schedule;
    sui::animated_draw_info shown{*sui::animated_resource_manager::get_instance().load("book"), layer, schedule, 1, 0};
    const auto advance = [&](std::uint16_t interval, std::uint32_t now)
    {
        // The view is begun at time 0, so the time given to advance() is also the time the frame
        // has been shown.
        shown.set_ani_state(0, {}, false, interval, true);
        shown.update_ani_view({}, 0);
        const bool first = shown.advance(now);
        return std::pair(first, shown.advance(now + 1));
    };

    // The second call tells where the frame's time has been put: at 200, and with an override of 50 at 50. Were the
    // lost time skipped in the state's steps of 100, it would be put at 0 and the frame would go on at once.
    EXPECT_EQ(advance(sui::animated_draw_info::no_interval, 250), std::pair(true, false));
    EXPECT_EQ(advance(50, 60), std::pair(true, false));
    // Two late calls have moved it from frame 0 to 2, one frame each, and setting the same state
    // again has not sent it back to the start.
    EXPECT_EQ(shown.get_ani_frame(), 2);

    // An override of 50 on a state of 100 takes 20 steps a second, whatever the frame rate.
    for (const std::uint32_t frame_ms : {10U, 16U, 33U})
    {
        shown.set_ani_state(0, {}, false, 50, true);
        shown.update_ani_view({}, 0);
        int steps = 0;
        // A step needs more than the interval to have passed, so with frames of 10 ms the step due
        // at 1000 comes at 1010; hence the extra frame at the end. Were the time set to now at
        // each step, frames of 33 ms would step every 66 ms and reach only 15.
        for (std::uint32_t now = frame_ms; now <= 1000 + frame_ms; now += frame_ms)
            steps += shown.advance(now) ? 1 : 0;
        EXPECT_EQ(steps, 20) << "frames of " << frame_ms << " ms";
    }
}

TEST(animation_frames, the_widget_sleeps_until_a_frame_is_due_or_a_timing_changes)
{
    const test::ui_stage stage;
    stage.files.ship("book", test::ani::flip_book({{4, 4, test::red}, {4, 4, test::green}}).bytes());
    engine::layer layer;
    sui::frame_schedule schedule;
    sui::animated_draw_info shown{*sui::animated_resource_manager::get_instance().load("book"), layer, schedule, 1, 0};
    constexpr std::uint32_t start = UINT32_MAX - 20; // the clock wraps while it sleeps
    const auto sleep_at = [&](std::uint16_t interval)
    {
        shown.set_ani_state(0, {}, false, interval, true);
        shown.update_ani_view({}, start);
        EXPECT_FALSE(schedule.is_quiet(start + 10));
        // The sleep begins 10 into the frame, so quiet_for() must give what is left of the
        // interval, not all of it. With 50, start + 50 has already wrapped round to 29.
        schedule.sleep(start + 10, shown.quiet_for(start + 10));
    };

    // It sleeps for exactly as long as the frame refuses to go on.
    sleep_at(50);
    EXPECT_TRUE(schedule.is_quiet(start + 50));
    EXPECT_FALSE(schedule.is_quiet(start + 51));
    EXPECT_FALSE(shown.advance(start + 50));
    EXPECT_TRUE(shown.advance(start + 51));

    // Every change of what the frames go by wakes it.
    const std::function<void()> changes[] = {
        [&] { shown.set_ani_state(0, {}, false, 5, true); },
        [&] { shown.set_stop(true, 0); },
        [&] { shown.set_stop(false, 0); },
        [&] { shown.update_ani_view({}, start + 10); },
    };
    for (const auto& change : changes)
    {
        // With so long an interval no frame is due at start + 11, so only the change can have
        // ended the sleep.
        sleep_at(60000);
        EXPECT_TRUE(schedule.is_quiet(start + 11));
        change();
        EXPECT_FALSE(schedule.is_quiet(start + 11));
    }

    shown.set_stop(true, 0);
    schedule.sleep(start, shown.quiet_for(start));
    EXPECT_TRUE(schedule.is_quiet(start + 1'000'000)); // a stopped frame never goes on by itself
}

/// Shows whole resources in their state 0.
class resource_shelf : public sui::animated_base
{
public:
    // Setting the state alone is not enough for the tests below: the views are brought up to date
    // as well, before the width is asked for.
    sui::animated_draw_info& place(sui::animated_resource_data& data)
    {
        sui::animated_draw_info& shown = insert_resource(data);
        shown.set_ani_state(0, {}, false, sui::animated_draw_info::no_interval, true);
        update_ani_view_all();
        return shown;
    }

    using animated_base::remove_resource;
};

TEST(animation_widget, letting_go_of_a_resource_that_another_shows_changes_nothing)
{
    const test::ui_stage stage;
    stage.files.ship("book", test::ani::flip_book({{4, 4, test::red}}).bytes());
    sui::animated_resource_data& book = *sui::animated_resource_manager::get_instance().load("book");
    const auto mine = clib::make_ref<resource_shelf>();
    const auto other = clib::make_ref<resource_shelf>();
    mine->place(book);
    const sui::animated_draw_info& theirs = other->place(book);

    // Both shelves show the same resource, so the shelf has to go by the draw info it is given and
    // not by the resource behind it. Otherwise it would take out its own and its width would fall
    // to 0.
    mine->remove_resource(theirs);
    EXPECT_EQ(std::pair(mine->get_width(), other->get_width()), std::pair(4, 4));
    other->remove_resource(theirs);
    EXPECT_EQ(std::pair(mine->get_width(), other->get_width()), std::pair(4, 0));
}

} // namespace
