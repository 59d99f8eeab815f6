// Map files, from their bytes through to a view that is drawn and moved, and paths across it.
#include "fuzz_target.h"
#include "smap/map_manager.h"
#include "smap/view/smap_view.h"
#include "sui/texture/sui_release_manager.h"
#include "support/formats/animation.h"
#include "support/formats/map.h"
#include "support/ui_stage.h"

/// The inputs are bodies: a header that doesn't fit its file would end nearly every run at once.
std::vector<std::string> fuzz::seeds()
{
    using namespace test;
    // The seeds lose this many bytes at the front, and run puts a fitting header before each input
    // again.
    constexpr std::size_t header_size = 44;

    map_file map{.width = 96, .height = 64, .cell_size = 48, .border = 1, .tile_width = 16, .tile_height = 8};
    map.paint(map.floor, {96, 64, green});
    map.place(floor_list, map.add_bitmap({4, 4, red}), 3, 3);
    map.place(depth_list, map.add_bitmap({9, 9, blue}, {{0, 4}, {9, 9}}), 10, 10);
    map.place_animation(depth_list, map.add_animation("fire.ani", {{0, 0}}), 14, 15);
    map.block(2, 6);
    // These bytes must be taken before the flags change, since the second seed is the same map
    // with its floor and textures marked as separate.
    const std::string embedded = map.bytes();
    map.floor.separate = map.textures.separate = true;
    return {embedded.substr(header_size), map.bytes().substr(header_size)};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    // The stage is built on the first run and never destroyed. The animation and the floor image
    // that the seeds refer to are shipped once, here, while the map file is shipped anew on each
    // run.
    static auto& stage = *[]
    {
        auto* made = new test::ui_stage{64, 64};
        made->files.ship("fire.ani", test::ani::flip_book({{4, 4, test::red}}).bytes());
        made->files.ship("input/floor/0.smfd", test::headed(test::file_kind::image, test::png({4, 4, test::red})));
        smap::map_manager::get_instance().create_map_view();
        return made;
    }();
    stage.files.ship("input.map", test::headed(test::file_kind::map, clib::as_text(input)));

    smap::map_view_manager& map = smap::map_manager::get_instance().get_view_manager();
    map.change_map("input.map", {1, 1}, false);
    // Without a resource there is nothing to search or draw, but the cleaning up below still has
    // to run.
    if (map.get_map_view()->get_resource())
    {
        map.find_path({20, 28}, {70, 28}, true);
        // The view is set to the same corner twice, then jumps to 300, well outside the 96 by 64
        // seed map, and comes back, with a step after each move.
        for (const float corner : {0.0F, 0.0F, 300.0F, 0.0F})
        {
            map.set_view_point(corner, corner);
            stage.step();
        }
    }
    map.free_map_data();
    sui::sui_release_manager::get_instance().clear();
    stage.log.take();
}
