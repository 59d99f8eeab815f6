#include "smap/file/smap_resource_manager.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"
#include "support/formats/map.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace
{

using namespace smap;
using test::hex;
using testing::ElementsAre;

std::unique_ptr<smap_resource> parse(const std::string& file)
{
    return smap_resource_manager::parse(clib::as_bytes(file));
}

const std::string by_hand =
    test::headed(test::file_kind::map,
                 hex("000000"
                     "00 42000000 0a000100  01 10000000 00000000  02 20000000 00000000  03 00000000 00000000"
                     "04 30000000 00000000  05 00000000 00000000  06 4c000000 00000000"
                     "0400 61 00 62 62  0200 63 64"               // names
                     "0200 01 02 01 00"                           // floor: separate JPEG files, for the first cell
                     "0100 00 00 05000000 06000000"               // mask: embedded
                     "0000"                                       // no night
                     "0100 01 00 0100"                            // an item bitmap by name
                     "0100 0000 0100 0200 0300 0400 01 ffff 0900" // its rectangle and base point
                     "0100 01 0000 00"                            // an animation
                     "8000 2000 4000 01 0200 40 20"               // 128 x 32 in cells of 64, with tiles of 64 x 32
                     "04000000 0f000000 7801 01 0400 fbff 00010000 00070002 00" // blocking
                     "00 01 01 0100"                                            // the second cell lists an item
                     "0000 0200 00 0000 0a00 f6ff 80 07000000  01 0300 0000 1400 1e00 ff 00000000 0000 0000"));

TEST(map_file, is_read_field_by_field)
{
    const auto map = parse(by_hand);
    ASSERT_TRUE(map);
    EXPECT_THAT(map->names, ElementsAre("a", "cd"));
    EXPECT_THAT(map->cell_images[floor_image].separate, ElementsAre(1, 0));
    EXPECT_EQ(map->cell_images[floor_image].bitmap_type, 2);
    const smap_image_block& mask = map->cell_images[mask_image];
    EXPECT_EQ(std::tuple(mask.section_offset, mask.embedded.at(0).offset, mask.embedded[0].length),
              std::tuple(32u, 5u, 6u));
    EXPECT_THAT(map->item_images.separate, ElementsAre(1));
    EXPECT_EQ(map->bitmaps.at(0).height, 4);
    EXPECT_THAT(map->bitmaps[0].base_points, ElementsAre(grid_point{-1, 9}));
    EXPECT_EQ(std::tuple(map->get_cells_across(), map->get_rows(), map->get_columns(), map->texture_border),
              std::tuple(2, 2, 2, 1));
    EXPECT_THAT(map->blocking, ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(map->cell_items.at(1).at(0).index, 1);

    const smap_item_object& still = map->items[1].at(0);
    const smap_item_object& moving = map->items[1].at(1);
    EXPECT_EQ(std::tuple(still.x, still.y, still.alpha, still.z_order), std::tuple(10, -10, 128, 7));
    EXPECT_EQ(std::tuple(moving.state, moving.x, moving.y), std::tuple(3, 20, 30));
}

TEST(map_file, is_refused_when_cut_or_impossible)
{
    for (std::size_t size = 0; size < by_hand.size(); ++size)
        EXPECT_FALSE(parse(by_hand.substr(0, size))) << size;

    const std::tuple<const char*, const char*, const char*> changes[] = {
        {"a name overruns its table", "0200 63 64", "0300 63 64"},
        {"cell size 0", "2000 4000 01", "2000 0000 01"},
        {"tile width 0", "0200 40 20", "0200 00 20"},
        {"tile height 1", "0200 40 20", "0200 40 01"},
        {"too few blocking bytes", "8000 2000", "8000 4000"},
        {"damaged blocking", "00070002", "00070003"},
        {"a grid of gigabytes", "8000 2000 4000 01 0200 40 20", "0100 ffff 4000 01 0200 40 02"},
    };
    for (const auto& [what, before, after] : changes)
    {
        std::string file = by_hand;
        EXPECT_FALSE(parse(file.replace(file.find(hex(before)), hex(after).size(), hex(after)))) << what;
    }
}

TEST(map_file, comes_from_disk_or_the_pack_and_one_of_another_type_is_deleted)
{
    const test::log_capture log;
    const test::file_roots roots;
    roots.pack({{"packed.map", test::map_file{.width = 640}.bytes()}});
    roots.store("stored.map", by_hand);
    roots.store("wrong.map", test::headed(test::file_kind::image, by_hand.substr(44)));

    EXPECT_EQ(smap_resource_manager::load("packed.map")->map_width, 640);
    EXPECT_EQ(smap_resource_manager::load("stored.map")->path, "stored.map");
    EXPECT_FALSE(smap_resource_manager::load("absent.map"));
    EXPECT_FALSE(smap_resource_manager::load("wrong.map"));
    EXPECT_FALSE(roots.has_stored("wrong.map"));
}

} // namespace
