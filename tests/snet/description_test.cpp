#include "clib/task/task_manager.h"
#include "snet/nmodule_manager.h"
#include "snet/nstruct.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"
#include "support/formats/protocol.h"
#include "support/formats/tagged.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace
{

using namespace clib::snet;
using namespace test::protocol;
using clib::as_bytes;
using test::hex;
namespace tagged = test::tagged;

nmodule_manager& modules = nmodule_manager::get_instance();
nstruct_manager& structs = nstruct_manager::get_instance();

const description sample{
    .structs = {{"point", {{"x"}, {.name = "y", .index = 7}}, "shape"}},
    .modules = {{"login", 100, 199, {{"on_auth", 100, {{"name", type::text}}}, {"on_kick", 101}}},
                {"world", 200, 299, {{"on_walk", 200, {list_of(holding("path", "point"))}}}}},
};

/// What is registered, which is then forgotten.
std::string take_registered(bool binary = true)
{
    clib::somem_stream stream;
    EXPECT_TRUE(structs.save(&stream, binary) && modules.save(&stream, binary));
    structs.clear();
    modules.clear();
    return std::string{clib::as_text(stream.written())};
}

TEST(description, both_forms_match_bytes_worked_out_by_hand)
{
    const std::string binary = hex("01000000  01000000 0100 78 0000 3000 0000 01000000 00  0100 73 0000"
                                   "01000000  0100 6d 0a000000 14000000 01000000"
                                   "          01000000 0100 70 0100 73 e000 0200 01000000 00  0100 66 0b000000 01");
    const std::string tagged_form =
        hex("6121 6101  c0 611c 6102  50 d0 6111 6101"
            "               c0 610c 6103 50 a10178 5102 5130 5104 5101"
            "           5102 a10173"
            "6146 6101  c0 6141 6104  50 a1016d 5101 610a 5102 6114 5103 d0 612e 6101"
            "           c0 6129 6103  50 d0 611a 6101"
            "               c0 6115 6105 50 a10170 5101 a10173 5102 51e0 5103 5102 5104 5101"
            "           5102 a10166 5103 510b");
    const description same{.structs = {{"s", {{"x", type::int16}}}},
                           .modules = {{"m", 10, 20, {{"f", 11, {list_of(holding("p", "s"))}}}}}};
    EXPECT_EQ(same.binary(), binary);

    ASSERT_TRUE(modules.load_content(as_bytes(tagged_form), false));
    EXPECT_EQ(take_registered(true), binary);
    ASSERT_TRUE(modules.load_content(as_bytes(binary), true));
    EXPECT_EQ(take_registered(false), same.tagged());
}

TEST(description, loads_in_every_wrapping_from_every_layer)
{
    const test::file_roots roots;
    test::named_files packed;
    std::vector<std::pair<std::string, bool>> files;
    for (const bool binary : {true, false})
    {
        const std::string body = binary ? sample.binary() : sample.tagged();
        const int kind = test::file_kind::script;
        for (const std::string& content : {body, test::headed(kind, body), test::headed_scrambled(kind, body)})
        {
            const std::string name = std::to_string(files.size());
            roots.store("stored" + name, content);
            roots.ship("shipped" + name, content);
            packed.emplace_back("packed" + name, content);
            files.emplace_back(name, binary);
        }
    }
    roots.pack(packed);

    for (const auto& [name, binary] : files)
    {
        for (const char* layer : {"stored", "shipped", "packed"})
        {
            EXPECT_TRUE(modules.load(layer + name, binary)) << layer << name;
            EXPECT_EQ(take_registered(), sample.binary()) << layer << name;
        }
    }
    EXPECT_FALSE(modules.load("missing", true));
}

TEST(description, a_cut_file_fails_and_registers_no_part_of_a_record)
{
    const std::string whole = sample.binary();
    const std::string before_the_last = description{sample.structs, {sample.modules[0]}}.binary();
    for (std::size_t size = 0; size < whole.size(); ++size)
    {
        EXPECT_FALSE(modules.load_content(as_bytes(whole).first(size), true)) << size;
        EXPECT_EQ(modules.find_module(100) != nullptr, size >= before_the_last.size()) << size;
        EXPECT_EQ(modules.find_module(200), nullptr) << size;
    }
    EXPECT_EQ(take_registered(), before_the_last);
    EXPECT_FALSE(modules.load_content(as_bytes(hex("ffffffff")), true));
}

TEST(description, a_broken_tagged_record_at_any_depth_ends_the_load)
{
    const auto module_of = [](int first, const std::string& functions) {
        return tagged::record({{1, tagged::int32(first)}, {2, tagged::int32(first)}, {3, functions}});
    };
    const auto function_of = [](const std::string& parameters) {
        return tagged::list({tagged::record({{0, parameters}})});
    };
    const std::string missing_element = hex("d0 60 6f ffffffff");
    const std::string missing_pair = hex("c0 60 6101");
    const std::string broken_modules[]{missing_pair, module_of(2, missing_element),
                                       module_of(2, tagged::list({missing_pair})),
                                       module_of(2, function_of(missing_element)),
                                       module_of(2, function_of(tagged::list({hex("c0 6103 6101 50 a109")})))};
    for (const std::string& broken : broken_modules)
    {
        const std::string none = tagged::list({});
        const std::string list = tagged::list({tagged::int32(5), module_of(1, none), broken, module_of(3, none)});
        EXPECT_FALSE(modules.load_content(as_bytes(none.substr(1) + list.substr(1)), false));
        EXPECT_EQ(take_registered(), (description{.modules = {{"", 1, 1}}}.binary()));
    }
}

TEST(description, later_records_replace_earlier_ones)
{
    modules.load_content(as_bytes(sample.binary()), true);
    const auto held = modules.find_module(100);
    const description update{
        .structs = {{"point", {{"z"}}}, {"", {}}},
        .modules = {{"wide", 199, 200, {{"f", 199}, {"g", 199}, {"f", 200}}}, {"backwards", 900, 1}},
    };
    EXPECT_TRUE(modules.load_content(as_bytes(update.tagged()), false));
    EXPECT_EQ(take_registered(),
              (description{{update.structs[0]}, {{"wide", 199, 200, {{"g", 199}, {"f", 200}}}}}.binary()));
    EXPECT_EQ(held->get_function("on_kick")->id, 101u);
}

TEST(description, a_tagged_parameter_inherits_the_keys_it_lacks)
{
    const std::string bytes = tagged::record({{0, tagged::list({
                                                      tagged::record({{0, tagged::text("hp")}, {2, tagged::uint8(48)}}),
                                                      tagged::record({{0, tagged::text("mp")}, {9, tagged::int32(1)}}),
                                                  })}});
    clib::simem_stream stream{as_bytes(bytes)};
    clib::sio_data_buf record;
    nparam_container container;
    ASSERT_TRUE(record.unserializ(&stream) && container.unserial(record.get_map_reader()));

    nparam second;
    ASSERT_TRUE(container.get("mp", second));
    EXPECT_EQ(second.type, 48);
    EXPECT_EQ(second.index, 0);
}

TEST(description, passes_over_keys_that_are_no_field_numbers)
{
    // No structs, then the module "m" for the ids 10 to 20, with a key "z" that would otherwise read as its name.
    const std::string by_hand = hex("60 60  6117 6101  c0 6112 6104  50 a1016d  a1017a a10165  6101 610a  6102 6114");
    ASSERT_TRUE(modules.load_content(as_bytes(by_hand), false));
    EXPECT_EQ(take_registered(), (description{.modules = {{"m", 10, 20}}}.binary()));

    // Each would otherwise reach field 0 or 1 of every record: a name, a type name, a first id or a list.
    const std::string strays[]{tagged::text("zzz"),        tagged::boolean(false), tagged::boolean(true),
                               tagged::float32(0),         tagged::float64(0),     tagged::int64((1LL << 32) | 1),
                               tagged::uint64(1ULL << 32), tagged::pointer(0),     tagged::bytes(""),
                               tagged::list({}),           tagged::map({})};
    const auto number = [](std::uint32_t id) { return tagged::uint32(id); };
    const auto field = [](const char* name) {
        return tagged::record({{0, tagged::text(name)}, {4, tagged::int32(1)}});
    };
    for (const std::string& stray : strays)
    {
        const std::string evil = tagged::list({field("evil")});
        const std::string parameter =
            tagged::map({{number(0), tagged::text("p")}, {stray, tagged::text("evil")}, {number(4), tagged::int32(1)}});
        const std::string function = tagged::map({{number(0), tagged::list({parameter})},
                                                  {number(2), tagged::text("f")},
                                                  {number(3), tagged::int32(11)},
                                                  {stray, evil}});
        const std::string structure =
            tagged::map({{number(0), tagged::list({field("x")})}, {number(2), tagged::text("s")}, {stray, evil}});
        const std::string module = tagged::map({{number(0), tagged::text("m")},
                                                {number(1), tagged::uint32(10)},
                                                {number(2), tagged::uint32(20)},
                                                {stray, tagged::text("evil")},
                                                {number(3), tagged::list({function})}});
        ASSERT_TRUE(modules.load_content(
            as_bytes(tagged::list({structure}).substr(1) + tagged::list({module}).substr(1)), false));
        EXPECT_EQ(take_registered(),
                  (description{.structs = {{"s", {{"x"}}}}, .modules = {{"m", 10, 20, {{"f", 11, {{"p"}}}}}}}.binary()))
            << testing::PrintToString(stray);
    }
}

TEST(description, can_be_built_by_hand_and_saved_over_a_file)
{
    const auto function = clib::make_ref<nfunction>();
    function->name = "f";
    function->id = 5;
    std::string added;
    for (const char* name : {"a", "b", "a", "c"})
    {
        nparam parameter;
        parameter.name = name;
        added += function->add(parameter) ? name : "-";
    }
    EXPECT_EQ(added, "ab-c");
    EXPECT_TRUE(function->remove("a") && function->remove(3));
    EXPECT_FALSE(function->remove(1));

    const auto built = clib::make_ref<nmodule>();
    built->last_id = 9;
    built->add(function.get());
    modules.add(built.get());

    const test::file_roots roots;
    EXPECT_FALSE(modules.save("out.des", true));
    roots.store("out.des", "old");
    EXPECT_TRUE(modules.save("out.des", false));
    EXPECT_EQ(roots.stored("out.des"),
              (description{.modules = {{"", 0, 9, {{"f", 5, {{.name = "b", .index = 2}}}}}}}.tagged()));
    EXPECT_TRUE(modules.remove(9, 20));
    EXPECT_EQ(modules.find_module(5), nullptr);
}

TEST(description, parents_are_resolved_on_request)
{
    modules.load_content(as_bytes(description{.structs = {{"child", {}, "base"}, {"base", {}}}}.binary()), true);
    const auto child = structs.find("child");
    EXPECT_EQ(child->get_partent(), nullptr);
    structs.init();
    EXPECT_EQ(child->get_partent(), structs.find("base"));
    child->set_partent_name("unknown");
    EXPECT_EQ(child->get_partent(), nullptr);
    EXPECT_EQ(child->get_partent_name(), "");
}

TEST(description_threads, one_background_load_runs_at_a_time_beside_lookups)
{
    const test::file_roots roots;
    roots.ship("game.des", sample.binary());
    EXPECT_FALSE(modules.load_asyc("", true));
    EXPECT_TRUE(modules.load_asyc("game.des", true));
    EXPECT_FALSE(modules.load_asyc("game.des", true));

    clib::task_manager::get_instance().init(1, 2);
    int loads = 0;
    EXPECT_TRUE(test::eventually(
        [&]
        {
            loads += modules.load_asyc("game.des", true);
            const auto world = modules.find_module(200);
            return world && world->get_function(200u) && structs.find("point")->find(7) && loads > 20;
        }));
    clib::task_manager::get_instance().dispose();
}

} // namespace
