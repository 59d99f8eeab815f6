/*
 * Drives map_mgr and its view through Lua scripts run in a test client, then checks drawn frames,
 * recorded callbacks, texture counts, the log and server requests. A test builds a map_file, puts
 * its files into the client's roots or hands them to a local server, and calls change_map. Images
 * do not arrive at once, so tests wait for a callback or draw repeatedly before they compare a new
 * map's picture. Lua globals such as cells, rects and notes outlive a client.run call, and later
 * chunks of a test build on them.
 */
#include "clib/file/mapped_file.h"
#include "engine/input/touch_dispatcher.h"
#include "smap/map_manager.h"
#include "sui/texture/texture_counters.h"
#include "sui/texture/texture_factory.h"
#include "support/client.h"
#include "support/formats/animation.h"
#include "support/formats/map.h"
#include "support/formats/ui_library.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/update_server.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace
{

using namespace test;

constexpr std::uint32_t yellow = 0xffffff00;

/// No two neighbouring pixels are alike, so that a seam or a shift shows.
picture ground(int width, int height)
{
    picture whole{width, height};
    // Red grows by 9 per column and green by 9 per row, both modulo 256, so pixel (10, 3) has red
    // 90 and green 27. As 9 and 256 share no factor, a value returns only after 256 pixels, and a
    // cell drawn 100 pixels off cannot match.
    for (int index = 0; index < width * height; ++index)
        whole.pixels[index] = black | (index % width * 9 % 256) << 16 | (index / width * 9 % 256) << 8 | 0x40;
    return whole;
}

// The frame expected when the view's corner lies at (left, top) of the map. Nothing is clipped
// here, so the caller keeps left + 320 and top + 240 inside `whole`: 680 and 357 in a map of 1000
// by 600 reach 1000 and 597.
picture cut(const picture& whole, int left, int top)
{
    picture part{320, 240};
    for (int index = 0; index < 320 * 240; ++index)
        part.pixels[index] = whole.at(left + index % 320, top + index / 320);
    return part;
}

class map_scripts : public testing::Test
{
protected:
    map_scripts()
    {
        // `wait_for` takes the count when it is called and waits for one more, so calls recorded
        // earlier do not end the wait. `listen` keeps each handler in a global of the given name,
        // which lets a test replace it later; the handler returns false for a move and true
        // otherwise. "canel" is the spelling the widget's setter and its events use.
        // `expect_notes` empties the list after comparing, so the next touch starts from nothing.
        client.run(R"(
            view = map_mgr.get_map_view()
            cells, bitmaps, rects = record("on_cells"), record("on_bitmaps"), record("on_rect")
            view:set_script_index_task_complete("on_cells")
            view:set_script_bitmap_task_complete("on_bitmaps")
            view:set_script_modify_show_rect("on_rect")
            function wait_for(calls) local count = #calls wait_until(function() return #calls > count end) end
            function box(x, y, colour, name)
                local widget = srectangle.create_srectangle()
                widget:set_width_height(20, 20)
                widget:set_position(x, y)
                widget:set_fill_color(colour)
                if name then
                    widget:set_touch_event(true)
                    listen(widget, name)
                end
                return widget
            end
            notes = {}
            function listen(widget, name)
                _G[name] = function(event)
                    notes[#notes + 1] = name .. ":" .. event.type
                    return event.type ~= "move"
                end
                for _, event in ipairs{"begin", "move", "end", "canel"} do widget["set_script_" .. event](widget, name) end
            end
            function expect_notes(expected) expect_equal(table.concat(notes, " "), expected) notes = {} end
        )");
    }

    // Writes the files as the map stands now, so painting, placing and the `separate` flags have
    // to be settled before this call.
    void ship(const map_file& map, const std::string& path = "maps/town.map") const
    {
        for (const auto& [name, content] : map.files(path))
            client.roots().ship(name, content);
    }

    static void tap(float x, float y)
    {
        const engine::finger finger{0, {x, y}};
        // Both phases use finger 0 at the same point and no frame is drawn between them, so the
        // touch ends where it began.
        for (const auto phase : {engine::touch_phase::began, engine::touch_phase::ended})
            engine::touch_dispatcher::get_instance().dispatch(phase, {&finger, 1});
    }

    /// Draws until the frame is as `wanted` says; what was last drawn.
    picture draw_until(const std::function<bool(const picture&)>& wanted)
    {
        // The limit only bounds a failing test: when it passes, the last picture is returned and
        // the caller's own check reports it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{100};
        picture shown = client.draw();
        while (!wanted(shown) && std::chrono::steady_clock::now() < deadline)
            shown = client.draw();
        return shown;
    }

    void expect_soon(const picture& expected)
    {
        // The comparison runs twice on purpose: inside the loop it is reduced to a bool that ends
        // the wait, and on the returned picture it supplies the message for a failure.
        EXPECT_TRUE(
            same_picture(draw_until([&](const picture& shown) { return !!same_picture(shown, expected); }), expected));
    }

    // Declared before the client, so it is built first and destroyed last, and covers the client's
    // whole life.
    log_capture log;
    test::client client;
};

TEST_F(map_scripts, cells_meet_without_seams_and_stream_round_the_view_wherever_they_are_stored)
{
    const picture whole = ground(1000, 600);
    map_file map{.width = 1000, .height = 600, .cell_size = 100, .border = 2};
    map.paint(map.floor, whole);
    ship(map, "embedded.map");
    // Taken while the floor is still embedded. The flag set on the next line changes what later
    // calls to `files` give, so the order of these steps decides which of the four variants is
    // which.
    named_files packed = map.files("packed.map");
    map.floor.separate = true;
    ship(map, "separate.map");
    std::ranges::copy(map.files("packed_separate.map"), std::back_inserter(packed));
    client.roots().pack(packed);

    for (const std::string name : {"embedded", "separate", "packed", "packed_separate"})
    {
        SCOPED_TRACE(name);
        client.run("map_mgr.change_map('" + name + ".map', 0, 0, true)");
        // The view covers 320 by 240 pixels plus a margin, rounded out to cells of 100, which
        // gives 5 by 4 cells here. At (680, 357) the same margin gives 500 to 1000 across and 200
        // to 600 down, cut off at the map's edges.
        client.run(R"(
            view:set_position(0, 0)
            wait_for(cells)
            expect_equal({rects[#rects], cells[#cells]}, {{0, 0, 500, 400}, {view:get_uname()}})
        )");
        EXPECT_TRUE(same_picture(client.draw(), cut(whole, 0, 0)));
        EXPECT_EQ(sui::g_map_tex_count, 20);

        client.run("view:set_position(-680, -357) wait_for(cells) expect_equal(rects[#rects], {500, 200, 500, 400})");
        EXPECT_TRUE(same_picture(client.draw(), cut(whole, 680, 357)));
        // The two rectangles share no column, so a count that stays at 20 means the 20 earlier
        // textures were released as the new ones came in.
        EXPECT_EQ(sui::g_map_tex_count, 20);
    }
    // The textures go with the context and have to be loaded again, so the same view is awaited
    // here and not compared at once.
    client.lose_context();
    expect_soon(cut(whole, 680, 357));

    // The uname is 3 after the first change of map and rises by 2 with each further one, hence 9
    // after four. At scale 2 the screen covers 160 by 120 map pixels, which round out to 200 by
    // 200. The camera's 210 to 260 become 105 to 130, which lie in the one cell at 100. A scale of
    // zero reports no new rectangle, so the last one stands, although the camera was cleared.
    client.run(R"(
        expect_equal({view:get_uname(), map_mgr.get_map_width(), map_mgr.get_map_height()}, {9, 1000, 600})
        local function chosen() wait_frames(2) return rects[#rects] end
        view:set_position(0, 0)
        view:set_view_extend(0, 0)
        view:set_scale(2, 2)
        expect_equal(chosen(), {0, 0, 200, 200})
        view:set_camera_rect(210, 0, 50, 50)
        expect_equal(chosen(), {100, 0, 100, 100})
        view:clear_camera_rect()
        view:set_scale(0, 0)
        expect_equal(chosen(), {100, 0, 100, 100})
    )");
    EXPECT_EQ(log.take(), "");
}

TEST_F(map_scripts, the_nine_layers_lie_in_order_over_the_background)
{
    // Each layer starts 10 pixels further right than the one below it, and has a grey of its own.
    const auto grey = [](int layer) { return black | 0x101010 * (layer + 1); };
    // Cells of 64 make a grid of 5 by 4. The blocks supply layers 1, 5 and 8 and the item lists 2,
    // 3, 4 and 7; the script adds the background as 0, a mapfly sprite as 6 and an icon as 9,
    // whose box colours are grey(6) and grey(9).
    map_file map{.width = 320, .height = 240, .cell_size = 64};
    for (const auto& [block, layer] : {std::pair{&map.floor, 1}, {&map.mask, 5}, {&map.night, 8}})
    {
        block->separate = true;
        map.paint(*block, picture{320, 240}.fill(layer * 10, 0, 20, 20, grey(layer)).fill(200, layer * 20, 9, 9, red));
    }
    for (const auto& [list, layer] : {std::pair{floor_list, 2}, {depth_list, 3}, {upper_list, 4}, {top_list, 7}})
        map.place(list, map.add_bitmap({20, 20, grey(layer)}), layer * 10, 0);
    // Green is placed first but has the higher z, so it has to cover blue where they overlap. Blue
    // is wider and shows alone from x = 9.
    map.place(floor_list, map.add_bitmap({9, 9, green}), 0, 100).z = 2;
    map.place(floor_list, map.add_bitmap({20, 9, blue}), 0, 100).z = 1;
    // White at 128 of 255 over blue gives 128, 128, 255, the 0xff8080ff checked at x = 15.
    map.place(top_list, map.add_bitmap({9, 9, white}), 12, 100).alpha = 128;
    // Only seven bitmaps were added, so index 99 leads to no image; the item must be passed over
    // without disturbing the others.
    map.place(depth_list, 99, 0, 0);
    ship(map);
    const ui::element sky = ui::element{ui::kind::component, "sky"}.size(4, 4).frame({{ui::kind::image, 0}});
    const ui::library library{.textures = {{png({4, 4, grey(0)})}}, .elements = {ui::image("dot", 0, 0, 0, 4, 4), sky}};
    client.roots().ship("ui.sui", library.bytes());

    client.run(R"(
        map_mgr.change_map("maps/town.map", 0, 0, true)
        map_mgr.set_default_bg("ui:sky")
        map_mgr.insert_mapfly_sprite(box(60, 0, 0xff707070))
        map_mgr.add_icon(box(90, 0, 0xffa0a0a0))
        wait_until(function() return cells[1] and bitmaps[1] end)
    )");
    // Nothing but the background covers (300, 200), so this pixel tells when its image has
    // arrived.
    picture shown = draw_until([&](const picture& frame) { return frame.at(300, 200) != black; });
    // Each strip is 20 wide and starts 10 after the one below, so x = layer * 10 + 5 lies in both.
    // At x = 35, layer 2 (20 to 39) and layer 3 (30 to 49) meet, and the higher one has to win.
    for (int layer = 0; layer <= 9; ++layer)
        EXPECT_TRUE(same_color(shown.at(layer * 10 + 5, 10), grey(layer))) << layer;
    // (204, 164) is in column 3, row 2, where only the night block is painted, so a cell has to
    // draw its upper blocks even with no floor.
    EXPECT_EQ(shown.at(204, 164), red) << "a cell without a floor";
    EXPECT_EQ(std::pair(shown.at(4, 104), shown.at(10, 104)), std::pair(green, blue));
    EXPECT_TRUE(same_color(shown.at(15, 104), 0xff8080ff));

    client.run("map_mgr.set_sprites_visible(false) expect_equal(map_mgr.get_sprites_visible(), false)");
    shown = client.draw();
    // With sprites hidden, layers 3, 6 and 9 vanish and the strip below shows through: x = 65
    // falls back to the mask, grey(5).
    for (const int layer : {3, 6, 9})
        EXPECT_TRUE(same_color(shown.at(layer * 10 + 5, 10), grey(layer - 1))) << layer;
    client.run("view:hide_ex()");
    EXPECT_EQ(client.draw(), picture(320, 240, black));
}

TEST_F(map_scripts, animated_items_live_while_a_shown_cell_lists_them)
{
    map_file map{.width = 1200, .height = 200, .cell_size = 200};
    // The item starts at x = 196, just before the cell border at 200, and is 8 wide, so cells 0
    // and 1 both list it.
    map.place_animation(depth_list, map.add_animation("fire.ani", {{0, 8}}), 196, 50).alpha = 128;
    map.place_animation(top_list, map.add_animation("late.ani"), 20, 20);
    // Index 77 is past the one item placed in top_list. Such entries in a cell's list must not
    // keep the valid ones from showing.
    map.cell_items[0].insert(map.cell_items[0].end(), {{4, 0}, {top_list, 77}});
    ship(map);
    client.roots().ship("fire.ani", ani::flip_book({{8, 8, red}}).bytes());
    // Red at alpha 128 over black gives 0x80. A second copy on top would raise it to about 0xc0,
    // so the colour also proves that the item is drawn once.
    const auto shows_fire_at = [&](int x)
    {
        return same_color(draw_until([&](const picture& shown) { return shown.at(x, 54) != black; }).at(x, 54),
                          0xff800000);
    };

    client.run(R"(
        view:set_view_extend(0, 0)
        map_mgr.change_map("maps/town.map", 0, 0, true)
        expect_equal(map_mgr.get_map_external_path(), {"fire.ani", "late.ani"})
    )");
    EXPECT_TRUE(shows_fire_at(200)) << "once, though two cells list it";
    // Without a margin, cell 0 leaves the view at 201 while cell 1 stays, so the animation has to
    // live on. Map x = 202 is now at screen x = 1, and a single draw must show it without a wait.
    client.run("view:set_position(-201, 0) wait_frames(1)");
    EXPECT_TRUE(same_color(client.draw().at(1, 54), 0xff800000));
    // From 800 on, neither cell that lists the item is shown, so it is dropped and has to be made
    // again on the way back.
    client.run("view:set_position(-800, 0) wait_frames(2) view:set_position(0, 0)");
    EXPECT_TRUE(shows_fire_at(200));

    // The map named this animation from the start, but its file comes only now; show_external_ani
    // makes the view take it up.
    client.roots().ship("late.ani", ani::flip_book({{8, 8, green}}).bytes());
    client.run("map_mgr.show_external_ani('')");
    EXPECT_EQ(draw_until([](const picture& shown) { return shown.at(24, 24) != black; }).at(24, 24), green);
}

TEST_F(map_scripts, a_widget_is_in_a_layer_once)
{
    ship({});
    // Each widget is inserted twice. Half-transparent white over black gives 0x80 when drawn once
    // and about 0xc0 when drawn twice. The global `shown` keeps the widgets within reach of the
    // later chunk.
    client.run(R"(
        map_mgr.change_map("maps/town.map", 0, 0, true)
        local icon, flying, standing = box(0, 0, 0x80ffffff), box(30, 0, 0x80ffffff), box(60, 0, 0x80ffffff)
        for _ = 1, 2 do
            map_mgr.add_icon(icon)
            map_mgr.insert_mapfly_sprite(flying)
            map_mgr.insert_map_sprite(standing)
        end
        wait_frames(2)
        shown = {icon, flying, standing}
    )");
    const picture once = client.draw();
    for (const int x : {10, 40, 70})
        EXPECT_TRUE(same_color(once.at(x, 10), 0xff808080)) << x << ": drawn once";

    // One removal has to undo both insertions. The script's own references are dropped and
    // collected first, so a widget still drawn could only be held by a layer.
    client.run(R"(
        map_mgr.remove_icon(shown[1])
        map_mgr.remove_mapfly_sprite(shown[2])
        map_mgr.remove_map_sprite(shown[3])
        shown = nil
        collectgarbage()
        wait_frames(1)
    )");
    EXPECT_EQ(client.draw(), picture(320, 240, black)) << "nothing is left after one removal";
}

TEST_F(map_scripts, touches_reach_icons_one_item_several_items_or_the_map)
{
    ship({});
    // The boxes overlap along the diagonal: the icon covers 0 to 19, a 10 to 29 and b 20 to 39.
    // Sprite a goes into two layers and the view is offered to its own layers, yet the cases below
    // expect each to be notified once per phase.
    client.run(R"(
        map_mgr.change_map("maps/town.map", 0, 0, true)
        listen(view, "map")
        a, b, icon = box(10, 10, 0, "A"), box(20, 20, 0, "B"), box(0, 0, 0, "I")
        map_mgr.insert_map_sprite(b)
        map_mgr.insert_mapfly_sprite(a)
        map_mgr.insert_map_sprite(a)
        map_mgr.add_icon(icon)
        map_mgr.insert_map_sprite(view)
        map_mgr.add_icon(view)
        map_mgr.set_map_touch_end(nil)
        rich = record("on_rich", true)
        map_mgr.set_script_rich_touch_end("on_rich")
        wait_frames(3)
    )");
    // The view does not take touches yet, so this tap must leave no note. Hiding the sprites
    // afterwards stops only their drawing: the cases still expect them to be touched.
    tap(200, 200);
    client.run("expect_notes('') view:set_touch_event(true) map_mgr.set_sprites_visible(false)");

    // At 15 both the icon and a are hit, but only the icon hears of it. At 35 b alone is hit and
    // gets the end, while the map gets canel. At 25 a and b are both hit, so nobody gets an end:
    // all get canel and the rich callback receives the two pids.
    const std::pair<float, std::string> cases[] = {
        {200, "map:begin map:end"},
        {15, "I:begin map:begin I:end map:canel"},
        {35, "B:begin map:begin B:end map:canel"},
        {25, "B:begin A:begin map:begin B:canel A:canel map:canel"},
    };
    for (const auto& [place, expected] : cases)
    {
        tap(place, place);
        client.run("expect_notes('" + expected + "')");
    }
    // The rich callback ran once in all four cases, for the tap at 25. The new B frees the map's
    // data in the middle of a touch; a must then hear nothing, and the map alone finishes the
    // touch.
    client.run("expect_equal(rich, {{{b:get_pid(), a:get_pid()}}}) function B() map_mgr.free_map_data() end");
    tap(25, 25);
    client.run("expect_notes('map:begin map:end')");
}

TEST_F(map_scripts, a_change_of_map_leaves_nothing_of_the_last_even_from_a_callback_or_to_a_damaged_file)
{
    for (const auto& [name, colour] : {std::pair{"red.map", red}, {"green.map", green}})
    {
        map_file map{.width = 320, .height = 240, .cell_size = 80};
        map.paint(map.floor, {320, 240, colour});
        map.place(depth_list, map.add_bitmap({9, 9, colour}), 0, 0);
        ship(map, name);
    }
    // A default map cut to 80 bytes behind a new header, so it begins as a map and ends too early.
    client.roots().ship("cut.map", headed(file_kind::map, map_file{}.bytes().substr(44, 80)));

    for (const std::string callback : {"on_rect", "on_cells", "on_bitmaps"})
    {
        client.run("name = '" + callback + "'");
        // The callback clears itself before it changes the map; otherwise the green map would call
        // it again and change the map without end.
        client.run(R"(
            _G[name] = function() _G[name] = nil map_mgr.change_map("green.map", 0, 0, true) end
            map_mgr.change_map("red.map", 0, 0, true)
            wait_until(function() return not _G[name] end)
        )");
        expect_soon({320, 240, green});
    }
    // One frame lets work on the red map start before it is left. The damaged file and the nil
    // name must then show nothing, even if red images come in during the five frames. Conversion
    // still answers 224, 96, while before a first map it gives 0, 0.
    client.run(R"(
        map_mgr.change_map("red.map", 0, 0, true)
        wait_frames(1)
        map_mgr.change_map("cut.map", 0, 0, true)
        map_mgr.change_map(nil, 0, 0, true)
        expect_equal({map_mgr.get_pxp_by_mp(3, 5)}, {224, 96})
        wait_frames(5)
    )");
    EXPECT_EQ(client.draw(), picture(320, 240, black));
    EXPECT_EQ(sui::g_map_tex_count, 0);
}

// Routes come back with the last hop first, and the shortest wins: from 1 to 4 by way of 2 takes
// two hops, by way of 3 three. Map 1 itself, map 5 (which only leads out) and the unknown 99 give
// an empty route. The uname goes from 3 to 5 with a change of map and to 6 when the data is freed.
TEST_F(map_scripts, converts_points_and_finds_paths_and_routes)
{
    map_file map{.width = 4000, .height = 2000};
    // Lies midway between the two ends of the path from (3, 10) to (7, 10), so that path needs a
    // bend and returns more than one point.
    map.block(5, 10);
    ship(map);
    // Fractions are dropped, so 3.9 counts as 3, and a coordinate without a partner, the trailing
    // 7, is ignored. With true, find_path works in pixels and puts its start on the cell's point,
    // 226 becoming 224; ends within one cell give an empty path. With false it works in cells and
    // leaves out the start. State 70000 is kept in 16 bits, as 70000 - 65536 = 4464.
    client.run(R"(
        expect_equal({map_mgr.get_pxp_by_mp(3, 5)}, {0, 0})
        expect_equal({map_mgr.get_lp_by_pxp{5, 5}, map_mgr.find_path(1, 1, 5, 5, false)}, {{0, 0}, {}})

        map_mgr.change_map("maps/town.map", 3, 5, false)
        expect_equal({map_mgr.get_pxp_by_mp(3.9, 5)}, {224, 96})
        expect_equal({map_mgr.get_mp_by_pxp(224, 96)}, {3, 5})
        expect_equal(map_mgr.get_lp_by_pxp{224, 96, 230, 100, 7}, {63, 6, 62, 6})
        expect_equal({map_mgr.get_pxp_by_lop{63, 6}, map_mgr.get_pxp_by_lop("text")}, {{224, 96}, {}})
        expect_equal(map_mgr.find_path(226, 96, 416, 96, true), {224, 96, 416, 96})
        expect_equal(map_mgr.find_path(224, 96, 226, 96, true), {})
        expect_equal(map_mgr.find_path(3, 5, 3, 5, false), {3, 5})
        expect_equal(map_mgr.find_path(3, 5, 6, 5, false), {6, 5})
        expect(#map_mgr.find_path(3, 10, 7, 10, false) > 2)
        expect_equal(map_mgr.find_path(-1e99, 1e99, 1e99, 0 / 0, true), {})
        expect_error("Error in find_path (arg 5), expected 'bool' got 'string'", map_mgr.find_path, 1, 1, 1, 1, "")
        expect_error("Error in smap_view::get_uname expected 1..1 args, got 2", view.get_uname, view, 1)

        local sprite = map_mgr.insert_sprite(70000, nil, 3, 5)
        expect_equal({sprite:get_curr_state(), sprite:get_x(), sprite:get_y(), sprite:is_stop()}, {4464, 224, 96, false})

        local function link(from, to, x) return {me_map_id = from, to_map_id = to, map_x = x, map_y = 0} end
        local links = {link(1, 2, 65537), link(2, 3, 2), link(3, 4, 3), link(2, 4, 4), link(5, 1, 5)}
        expect(map_mgr.set_world_map_info(links) == links)
        expect_equal(map_mgr.get_conveyer_priority(1, 4), {link(2, 4, 4), link(1, 2, 1)})
        for _, to in ipairs{1, 5, 99} do expect_equal(map_mgr.get_conveyer_priority(1, to), {}, to) end

        local first = view:get_uname()
        map_mgr.change_map("maps/town.map", 3, 5, false)
        local changed = view:get_uname()
        map_mgr.free_map_data()
        expect_equal({first, changed, view:get_uname()}, {3, 5, 6})
    )");

    // With the view gone, the same calls still have to return: sizes become 0, lists are empty,
    // and calls that hand out an object give nil.
    smap::map_manager::get_instance().destroy_map_view();
    client.run(R"(
        map_mgr.change_map("maps/town.map", 0, 0, true)
        map_mgr.map_show_top()
        map_mgr.add_icon(box(0, 0, 0))
        expect_equal({map_mgr.get_map_width(), map_mgr.get_map_external_path()}, {0, {}})
        expect_equal({map_mgr.get_map_view(), map_mgr.insert_jump(0, "", 0, 0)}, {})
    )");
}

TEST_F(map_scripts, a_conveyer_position_keeps_the_low_16_bits_of_its_whole_number)
{
    // The fraction is cut towards zero before the low bits are taken, so -1.9 gives -1 and then
    // 65535, and 5e9, or 0x12a05f200, gives 0xf200 = 61952. Values too large behave as if held at
    // the ends of the signed 64-bit range, whose low bits are 65535 and 0. Not-a-number gives 0.
    client.run(R"(
        local cases = {
            {5e9, 61952}, {4294967297, 1}, {65537.9, 1}, {-1, 65535}, {-1.9, 65535}, {-65536, 0}, {-65537, 65535},
            {"70000", 4464}, {1e300, 65535}, {-1e300, 0}, {0 / 0, 0},
        }
        for _, case in ipairs(cases) do
            map_mgr.set_world_map_info{{me_map_id = 1, to_map_id = 2, map_x = case[1], map_y = case[1]}}
            local hop = map_mgr.get_conveyer_priority(1, 2)[1]
            expect_equal({hop.map_x, hop.map_y}, {case[2], case[2]}, tostring(case[1]))
        end
    )");
}

class map_scripts_threads : public map_scripts
{
protected:
    /// Ships only the map file; the rest is for a server.
    named_files ship_without_images(const std::string& path)
    {
        map_file map{.width = 640, .height = 240, .cell_size = 160};
        map.floor.separate = map.textures.separate = true;
        map.paint(map.floor, whole);
        // Painted before `whole` is changed, the floor holds plain ground here. The yellow square
        // then goes into `whole` as well, so an expected frame matches only once the separate
        // bitmap has arrived too.
        map.place(depth_list, map.add_bitmap({9, 9, yellow}), 5, 5);
        whole.fill(5, 5, 9, 9, yellow);

        named_files files = map.files(path);
        // `files` puts the map file first. What remains is 4 by 2 floor cells and one bitmap, nine
        // files in all.
        client.roots().ship(path, files.front().second);
        files.erase(files.begin());
        return files;
    }

    picture whole = ground(640, 240);
};

TEST_F(map_scripts_threads, the_image_jobs_of_a_map_left_are_not_read)
{
    map_file left{.width = 320, .height = 240, .cell_size = 80};
    left.floor.separate = true;
    left.paint(left.floor, {320, 240, red});
    named_files left_cells = left.files("left.map");
    client.roots().ship("left.map", left_cells.front().second);
    left_cells.erase(left_cells.begin());
    // Since reading such a file deletes it, finding them all still stored at the end proves that
    // no job of the map left was carried out.
    for (const auto& [name, content] : left_cells)
        client.roots().store(name, "cut short"); // reading one deletes it
    map_file stay{.width = 320, .height = 240, .cell_size = 80};
    stay.paint(stay.floor, {320, 240, green});
    ship(stay, "green.map");
    client.run("map_mgr.change_map('green.map', 0, 0, true) wait_for(cells)");

    // The factory's worker decodes nothing more while over a hundred files are mapped and an upload waits.
    const std::string held = pvr(quadrants(8, 8)); // used where it lies, so its file stays mapped
    client.roots().ship("held", headed(10, held));
    for (int task = 0; task < 150; ++task)
        EXPECT_TRUE(sui::texture_factory::get_instance().add_task(
            {task, {{"held", 44, static_cast<std::uint32_t>(held.size()), sui::bitmap_type::png}}, nullptr}));
    // The worker has to be held up before the maps change, or it could read the first cells of the
    // left map before they are dropped.
    EXPECT_TRUE(eventually([] { return clib::file_util::gmap_object::get_count() > 100; }));

    // Both changes happen in one chunk, so the jobs of the left map are still queued when it is
    // left. The next cells callback must carry the current uname, not that of the left map.
    client.run(R"(
        map_mgr.change_map("left.map", 0, 0, true)
        view:set_view_extend(128, 128)
        map_mgr.change_map("green.map", 0, 0, true)
        wait_for(cells)
        expect_equal(cells[#cells], {view:get_uname()})
    )");
    expect_soon({320, 240, green});
    for (const auto& [name, content] : left_cells)
        EXPECT_TRUE(client.roots().has_stored(name)) << name;
    EXPECT_EQ(log.take(), "");
}

TEST_F(map_scripts_threads, missing_images_arrive_over_the_update_connection)
{
    update_server server;
    for (const auto& [name, content] : ship_without_images("town.map"))
        server.serve(name, content);
    client.run("states = record('on_state') gupdate.create('127.0.0.1', " + server.port() + ", 'on_state')");
    // The map is changed only after the connection has reported a state, so the missing images
    // have a server to be asked from.
    client.run("wait_for(states) map_mgr.change_map('town.map', 200, 200, true)");
    expect_soon(cut(whole, 0, 0));
    // The point (200, 200) is in column 1, row 1 of cells 160 wide, so cell 1 * 4 + 1 = 5 is asked
    // for first.
    EXPECT_EQ(server.requests().front(), "town/floor/5.smfd 0");

    // Cell 3 starts at x = 480, beyond the 320 shown. Waiting for nine requests, one per image
    // file, shows that the whole map is fetched and not just the visible part.
    draw_until([&](const picture&) { return server.requests().size() == 9; });
    EXPECT_THAT(server.requests(), testing::Contains("town/floor/3.smfd 0")) << "a cell that was never in view";
}

TEST_F(map_scripts_threads, missing_images_arrive_over_http_and_a_damaged_one_is_fetched_again)
{
    http_server server;
    for (const auto& [name, content] : ship_without_images("town.map"))
        server.serve("/7/" + name, update_container(name, content, packing::stored));
    // A file is present but unusable, so the client has to notice this when reading and ask the
    // server as if it were missing.
    client.roots().store("town/floor/0.smfd", "damaged");
    client.run("gupdate.set_device_id(7) gupdate.set_use_http(true) gupdate.set_default_url('" + server.url() + "')");
    // Once the first cells are in, a margin of 300 carries the view to x = 620 and so into the
    // last column, which starts at 480.
    client.run(R"(
        map_mgr.set_down_level(3, 2, 1)
        map_mgr.change_map("town.map", 0, 0, true)
        wait_for(cells)
        view:set_view_extend(300, 0)
    )");
    expect_soon(cut(whole, 0, 0));
}

TEST_F(map_scripts_threads, a_map_with_capitals_in_its_path_finds_what_http_stored_in_lower_case)
{
    http_server server;
    for (auto [name, content] : ship_without_images("Town.map"))
    {
        // The server knows only the lower-case paths, while the map file keeps its capital. The
        // images show only if both the request and the later lookup of the stored file use lower
        // case.
        name.front() = 't';
        server.serve("/7/" + name, update_container(name, content, packing::stored));
    }
    client.run("gupdate.set_device_id(7) gupdate.set_use_http(true) gupdate.set_default_url('" + server.url() + "')");
    client.run("map_mgr.change_map('Town.map', 0, 0, true)");
    expect_soon(cut(whole, 0, 0));
}

} // namespace
