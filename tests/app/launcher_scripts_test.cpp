// What a game's scripts see of texts, buffers, the map, actors, records and animation files, played by the real
// launcher with its JVM, as a shipped game runs.
#include "support/formats/animation.h"
#include "support/game.h"

namespace
{

// One game plays the whole script, so the cases share its state. The map counter is therefore
// compared by differences and not by absolute values.
TEST(launcher_scripts, see_texts_buffers_maps_paths_records_and_signs_as_documented)
{
    // Three states carry signs, but state 4 has an empty third list and state 7 appears only in
    // `more_signs`. The last check of the script expects the sign of state 0 alone.
    const test::ani::file marked{.states = {{0, 10, {{}}, {{0, 1}}}, {4, 10, {}, {{0, 2}}}},
                                 .more_signs = {{7, {{0, 3}}}}};
    // The expected numbers follow from the inputs. 5e9 is 0x12A05F200, whose low 16 bits are
    // 0xF200 or 61952, and 4294967297 is 2^32 + 1, which leaves 1. Of the seven path numbers, the
    // first point is dropped and the second becomes the current target, so the third point and the
    // lone 7 remain.
    test::game game;
    game.write("marked", marked.bytes()).play(R"lua(
        -- The fitting beginning keeps the line feed that ends it.
        expect_equal(sfont_util.measure_by("ab\ncd", "", 20, 0, 999), "ab\n")

        -- A numeric text counts the values to read, as a number does.
        local buffer = gbuff.create()
        gbuff.write_sio(buffer, 1, 2, 3, 4)
        expect_equal({gbuff.read_sio(buffer, "3")}, {1, 2, 3})

        -- Each change of map adds 2, letting the map go adds 1, a failed load too.
        local view = map_mgr.get_map_view()
        local first = view:get_uname()
        map_mgr.change_map("missing.map", 0, 0, true)
        local changed = view:get_uname()
        map_mgr.free_map_data()
        expect_equal({changed - first, view:get_uname() - changed}, {2, 1})

        -- A conveyer's place keeps the low 16 bits of its whole number.
        map_mgr.set_world_map_info{{me_map_id = 1, to_map_id = 2, map_x = 5e9, map_y = 4294967297}}
        local hop = map_mgr.get_conveyer_priority(1, 2)[1]
        expect_equal({hop.map_x, hop.map_y}, {61952, 1})

        -- A lone last number stays at the end of a pixel path.
        local actor = map_actor_ctrl.create_map_actor_ctrl()
        map_actor_ctrl.set_move_path(actor, {100, 100, 200, 100, 300, 100, 7}, true)
        expect_equal(map_actor_ctrl.get_remain_move_path(actor), {300, 100, 7})

        -- A field setter without its record does nothing.
        local point = sbase.spoint()
        point.x = 3
        getmetatable(point)[".set"].x(nil, 4)
        expect_equal(point.x, 3)

        -- Signs come only for the states that the file has.
        expect_equal(sanimation.get_sign_data("marked"), {[0] = {[1] = 0}})
    )lua");
}

} // namespace
