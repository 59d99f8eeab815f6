/*
 * Checks how library files turn into records, widgets and pictures, from single bytes up to what
 * is drawn. The tests build a file, place it among the shipped, stored or packed files, and load
 * it mostly through Lua, as a script would; the results come back as text from eval(), as notes of
 * the handlers, as log lines or as a picture. Loaded libraries stay in one registry under their
 * names, so a test that reads another file under the same name has to clear it first.
 */
#include "sui/data/sdata_manager.h"
#include "support/client.h"
#include "support/formats/bytes.h"
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

namespace
{

using namespace test;
using ui::kind;

struct library : testing::Test, ui_stage
{
    /// A library with the rectangle "a" and the line "b".
    const ui::library plain{.elements = {ui::element{kind::rectangle, "a"}.size(3, 4), {kind::line, "b"}}};
    // The stage is made anew for each test, but this is the shared instance.
    sui::sdata_manager& registry = sui::sdata_manager::get_instance();

    /// The names of the records that a file with this body has.
    std::string elements_in(const std::string& body)
    {
        // The file has the same name in each case, so without the clear() that follows, what an
        // earlier case loaded could stand in for this body.
        files.ship("case.sui", headed(file_kind::ui_library, body));
        registry.clear();
        const sui::sdata_library* loaded = registry.load("case.sui", "case");
        std::string names = loaded ? "" : "null";
        // Looks at indices beyond the two elements of the plain library and leaves out those
        // without a record. So "[b]" means that index 0 is empty, "" a library without records,
        // and "null" that none was loaded.
        for (std::size_t index = 0; loaded && index < 4; ++index)
        {
            if (const sui::sdata* record = loaded->get_sdata(index))
                names.append("[").append(record->get_settings().name).append("]");
        }
        return names;
    }
};

TEST_F(library, is_read_from_these_bytes)
{
    // A component of 10 x 8 with one empty frame, named "box" by the last section.
    const std::string body = "SUI" + hex("00") + "LIBS" + hex("d0 60 60") + "PAIN" + "ELEM" +
                             hex("22000000  41 01  21 06  c0 61 19 61 03  61 02 51 0a  61 03 51 08"
                                 "  61 17 d0 61 0a 61 01  c0 61 05 61 01 61 19 d0 60 60") +
                             "NAME" + hex("0b000000 01000000 0300 626f78 0000");
    // The header takes 44 bytes, 0x2c, which is also its first number: 4, then 4 for the length of
    // the body, 4 more and 32 zeros.
    files.ship("lit.sui", hex("2c00 0100") + u32(std::ssize(body)) + hex("02 00 0000") + std::string(32, '\0') + body);
    run("w = smanager.load_lib('lit:box')");
    EXPECT_EQ(eval("swig_type(w), w:get_name(), w:get_width(), w:get_height(), w:get_frame_count(), w:get_ref_count()"),
              "sui::scomponent *,box,10,8,1,1");
}

TEST_F(library, keeps_what_was_read_before_the_damage)
{
    const std::string opening = plain.opening();
    const std::string elements = plain.element_section();
    const std::string names = plain.name_section();
    // Writes the true length in front, so that a case is damaged only in its content.
    const auto elem = [](const std::string& content) { return "ELEM" + u32(std::ssize(content)) + content; };
    const std::string line = tagged::uint8(3) + tagged::record({});
    // Names are kept apart from the elements, so they may come first, and they also hold for a
    // later ELEM section, which replaces the earlier one. An unknown section ends the reading, as
    // does a length beyond the end of the file; a NAME length of 0 and a count of -1 do not, and
    // the first name given to an index stays. A count of 65535 with one element keeps that one. An
    // element of kind 16 leaves its index empty, so the line after it is still index 1, "[b]".
    const std::pair<std::string, const char*> cases[] = {
        {opening + names + elements, "[a][b]"},
        {"SUI" + u8(1) + opening.substr(4) + elements, "null"},
        {opening.substr(0, 8) + tagged::int32(0) + elements, "null"},
        {opening + elements + "WHAT" + names, "[][]"},
        {opening + elements + names.substr(0, 4) + u32(1000) + names.substr(8), "[][]"},
        {opening + elements + "NAME" + u32(0) + u32(-1) + u16(1) + "x" + u16(1) + u16(1) + "y" + u16(1), "[][x]"},
        {opening + elements + names + "RESS" + u32(0) + u16(9) + u8(0) + u32(-1), "[a][b]"},
        {opening + "ELEM" + u32(1000) + elements.substr(8), ""},
        {opening + names + elem(tagged::uint16(65535) + line), "[a]"},
        {opening + names + elem(tagged::uint16(2) + tagged::uint8(16) + tagged::record({}) + line), "[b]"},
        {opening + elements + names + elem(tagged::uint16(1) + line), "[a]"},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(elements_in(body), expected) << testing::PrintToString(body);
}

TEST_F(library, with_a_wrong_header_is_deleted_from_the_write_root_only)
{
    for (const std::string& bad :
         {plain.bytes() + "x", headed(file_kind::map, plain.opening()), std::string{"short"}, std::string{}})
    {
        // The stored file is taken before the packed one, so the bad copy hides the good one on
        // the first load. Once it has been deleted the second load reaches the pack, and "a" has
        // its height of 4. The shipped "b.sui" is just as bad but stays.
        files.pack({{"a.sui", plain.bytes()}});
        files.store("a.sui", bad);
        files.ship("b.sui", bad);
        EXPECT_EQ(eval("smanager.load_lib('a:a') == nil, smanager.load_lib('b:a') == nil"), "true,true");
        EXPECT_EQ(log.take(), "[UI ERROR] load lib: a error\n[UI ERROR] load lib: b error\n");
        EXPECT_FALSE(files.has_stored("a.sui"));
        EXPECT_TRUE(files.has("b.sui"));
        EXPECT_EQ(eval("smanager.load_lib('a:a'):get_height()"), "4") << "the pack's copy";
        registry.clear();
    }
}

TEST_F(library, is_named_by_its_file_and_found_in_the_default_folder)
{
    files.ship("ui/x.sui", plain.bytes());
    files.ship("other/x.sui", ui::library{}.bytes());
    // The nil must leave the default folder as it was, or "x:a" would not be found.
    run("ui:set_default_ui_path('ui/') ui:set_default_ui_path(nil)");
    // The order matters: the first load brings in ui/x.sui under the name "x". The last path leads
    // to a library without elements, yet gives the width of 3, because the loaded "x" is used
    // whatever the folder.
    for (const char* name : {"x:a", "x.sui:a", "ui/x:a", "other/x.sui:a"})
        EXPECT_EQ(eval(std::string{"smanager.load_lib('"} + name + "'):get_width()"), "3") << name;

    // A failed load returns no value at all, not nil. The third call stands last in the list, so
    // it adds nothing to the result.
    EXPECT_EQ(
        eval("select('#', smanager.load_lib('x:')), select('#', smanager.load_lib({})), smanager.load_lib('x:c')"),
        "0,0");
    EXPECT_EQ(log.take(), "[UI ERROR] load default lib :x error \n[UI ERROR ]load lib x , element : c error \n");
    // With "x" unloaded, the path counts again: other/x.sui is read, has no "a", and the call
    // returns nothing.
    EXPECT_EQ(eval("ui:unload_lib(nil), ui:unload_lib('x'), smanager.load_lib('other/x:a')"), "false,true");
}

TEST_F(library, stays_loaded_while_it_is_used_and_goes_one_a_frame)
{
    const ui::element panel =
        ui::element{kind::component, "panel"}.frame({{kind::rectangle, "base:a"}, {kind::line, "top:line"}});
    // The two libraries name each other, and "top" also names itself, an empty name, a missing
    // file and "base" twice. Loading has to end all the same, with three of these five entries
    // kept.
    files.ship("base.sui", ui::library{.dependencies = {"top"}, .elements = plain.elements}.bytes());
    files.ship("top.sui", ui::library{.dependencies = {"top", "base", "", "missing", "base"},
                                      .elements = {panel, {kind::line, "line"}}}
                              .bytes());
    run("w = smanager.load_lib('top:panel')");
    EXPECT_EQ(eval("sbase.find(w, 'a') ~= nil, sbase.find(w, 'line') ~= nil"), "true,true");
    EXPECT_EQ(registry.get_library("top")->get_dependencies().size(), 3U);

    const auto loaded = [&]
    {
        step();
        return std::pair{registry.contain("top"), registry.contain("base")};
    };
    // Lua holds its references until the collector has run, hence collectgarbage() before the
    // step. The panel's child from "base" is gone now, but w still uses "top", which names "base"
    // as a dependency.
    run("w:clear_frame(0) collectgarbage()");
    EXPECT_EQ(loaded(), std::pair(true, true));
    run("w = nil collectgarbage()");
    // One step lets go of "top" only; "base" follows in the next step, when nothing loaded names
    // it any more.
    EXPECT_EQ(loaded(), std::pair(false, true));
    EXPECT_EQ(loaded(), std::pair(false, false));
}

TEST_F(library, painters_override_their_element)
{
    const ui::element button =
        ui::element{kind::button, "button"}.size(20, 10).box_offset(5, 0).on_begin("from_record").on_end("from_record");
    files.ship(
        "x.sui",
        ui::library{.elements = {button, ui::element{kind::component, "panel"}.size(160, 120).touchable().frame({
                                             ui::painter{kind::button, 0}.at(0, 0),
                                             ui::painter{kind::button, 0}.named("own").at(40, 0).scaled(2, 3).on_end(
                                                 "from_painter"),
                                             ui::painter{kind::circle, 0}.named("other_kind"),
                                         })}}
            .bytes());
    run(R"(function from_record(event) note("record:" .. event.type) end
           function from_painter(event) note("painter:" .. event.type) end
           panel = smanager.load_lib('x:panel') panel:show())");
    step();
    // A painter without a name goes by that of its element. A painter of another kind than its
    // element still makes a widget, but takes no size from the button.
    EXPECT_EQ(eval("sbase.find(panel, 'button'):receive_touch_event(), sbase.find(panel, 'other_kind'):get_width()"),
              "false,0");
    // Position and scale put the touch box of "own" at 40 + 5 * 2 = 50 to 50 + 20 * 2 = 90 across
    // and at 0 to 10 * 3 = 30 down. Three points lie just outside of it; (10, 5) lies on the first
    // button, which takes no touches. The tap at (90, 30) shows that the far edges still belong to
    // the box.
    for (const engine::point outside : {engine::point{10, 5}, {49, 5}, {91, 5}, {60, 31}})
        tap(outside.x, outside.y);
    EXPECT_EQ(take_notes(), "");
    tap(90, 30);
    EXPECT_EQ(take_notes(), "record:begin painter:end");
}

TEST_F(library, passes_over_keys_that_are_no_field_numbers)
{
    // Each would otherwise reach field 0 or 1 of the painter's element reference, so that it names no element.
    const std::string strays[]{
        // The two wide numbers have 1 and 0 in their low 32 bits, so a reader that cut them down
        // would take them for these fields.
        tagged::text("zzz"), tagged::boolean(false), tagged::boolean(true),          tagged::float32(0),
        tagged::float64(0),  tagged::pointer(0),     tagged::int64((1LL << 32) | 1), tagged::uint64(1ULL << 32),
        tagged::list({})};
    std::vector<std::string> painters;
    for (int index = 0; const std::string& stray : strays)
    {
        painters.push_back(tagged::uint8(static_cast<std::uint8_t>(kind::component)));
        // The stray key comes after fields 0 and 1, where its value of 255 would replace theirs.
        // Left alone, they name element 1, "large", and not "small" at index 0.
        painters.push_back(tagged::map({{tagged::uint32(0), tagged::uint8(0)},
                                        {tagged::uint32(1), tagged::uint16(1)},
                                        {stray, tagged::uint8(255)},
                                        {tagged::uint32(5), tagged::text("p" + std::to_string(index++))}}));
    }
    // A frame's painters are under key 25, which this one is not.
    const std::string frame = tagged::map(
        {{tagged::int64((1LL << 32) | 25), tagged::int32(0)}, {tagged::uint32(25), tagged::list(painters)}});
    // Field 23 of a component holds the list of its frames.
    const ui::element panel = ui::element{kind::component, "panel"}.set(23, tagged::list({frame}));
    files.ship(
        "x.sui",
        ui::library{.elements = {{kind::component, "small"}, ui::element{kind::component, "large"}.size(30, 40), panel}}
            .bytes());
    run(R"(panel = smanager.load_lib("x:panel")
           sizes = {}
           for index = 0, 8 do
               local child = sbase.find(panel, "p" .. index)
               sizes[#sizes + 1] = child:get_width() .. "x" .. child:get_height()
           end)");
    EXPECT_EQ(eval("table.concat(sizes, ' ')"), "30x40 30x40 30x40 30x40 30x40 30x40 30x40 30x40 30x40");
}

TEST_F(library, images_show_the_textures_that_came_before_them)
{
    // The empty first texture still takes up index 0, so index 2 is the picture of quadrants,
    // whose upper right one is green. There is no texture 3.
    const ui::library pictures{.textures = {{"", 0}, {png(picture{2, 2, white}), 77}, {png(quadrants(8, 8))}},
                               .elements = {ui::image("green", 2, 4, 0, 4, 4), ui::image("beyond", 3, 0, 0, 4, 4)}};
    // The same content, but with the elements read before the textures that they point to.
    const std::string late =
        pictures.opening() + pictures.element_section() + pictures.texture_section() + pictures.name_section();
    files.pack({{"packed.sui", pictures.bytes()}});
    files.ship("late.sui", headed(file_kind::ui_library, late));
    // The three images are placed at x = 10, 20 and 30, and only the last one finds its texture.
    // It is also the one that the global is left with, which the wait below asks for its size.
    run(R"(for x, name in ipairs{"packed:beyond", "late:green", "packed:green"} do
               image = smanager.load_lib(name) image:set_position(x * 10, 0) image:show()
           end)");
    ASSERT_TRUE(step_until("image:get_res_width() == 4"));
    EXPECT_TRUE(same_picture(draw(), picture{160, 120, black}.fill(30, 0, 4, 4, green)));
}

TEST(library_stored_in_lower_case, shows_its_pictures_also_after_a_lost_context)
{
    // As HTTP stores them; one is decoded at once, the other when the lazy loading comes to it.
    test::client client;
    for (const auto& [file, colour] : {std::pair{"ui/eager.sui", red}, {"ui/lazy.sui", green}})
        client.roots().store(
            file,
            ui::library{.textures = {{png({4, 4, colour})}}, .elements = {ui::image("img", 0, 0, 0, 4, 4)}}.bytes());
    // The files are stored under lower-case names and asked for with a capital. Lazy loading is
    // switched off just for the first image, so the two take different ways to their pictures.
    client.run(R"(
        smanager.set_stexture_enable_lazy(false, 2)
        local eager = smanager.load_lib("ui/Eager:img")
        smanager.set_stexture_enable_lazy(true, 2)
        lazy = smanager.load_lib("ui/Lazy:img")
        lazy:set_position(10, 0)
        eager:show()
        lazy:show()
        wait_frames(2))");
    const picture expected = picture{320, 240, black}.fill(0, 0, 4, 4, red).fill(10, 0, 4, 4, green);
    EXPECT_TRUE(same_picture(client.draw(), expected)) << "at first";
    client.lose_context();
    // Nothing loads the images again, so both pictures have to come back by themselves, within
    // these 10 steps.
    client.step(10);
    EXPECT_TRUE(same_picture(client.draw(), expected)) << "after the lost context";
}

TEST_F(library, cannot_make_building_endless)
{
    // Each element holds the next one twice and the first one once.
    ui::library doubling;
    for (int index = 0; index < 300; ++index)
    {
        // The last element points to index 300, which does not exist, but the way back to element
        // 0 alone would already nest without end.
        const ui::painter next{kind::component, index + 1};
        doubling.elements.push_back(ui::element{kind::component, "e"}.frame({next, {kind::component, 0}, next}));
    }
    files.ship("x.sui", doubling.bytes());
    // Goes down by the first child called "e" and counts the panel itself as level 1. The 128
    // levels are a limit of the building, as the file has 300 elements. Doubling in full on each
    // level would make more than 2^100 widgets, so that this test ends at all shows that their
    // number is bounded too.
    run("w = smanager.load_lib('x:e') depth = 0 while w do depth = depth + 1 w = sbase.find(w, 'e') end");
    EXPECT_EQ(eval("depth"), "128");
}

} // namespace
