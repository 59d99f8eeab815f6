#include "clib/file/file_util.h"
#include "smap/file/smap_alone_res_manager.h"
#include "support/file_roots.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace
{

using namespace smap;

/// Notes the requests, as "TYPE:files", and what the listener hears.
class map_downloads : public testing::Test, smap_alone_res_listener
{
protected:
    struct downloader : smap_down
    {
        bool start_down(const name_list& wanted, smap_down_type type) override
        {
            notes += std::to_string(static_cast<int>(type)) + ":";
            for (const clib::string& file : wanted)
                notes.append(file).append(" ");
            return true;
        }

        std::string notes;
    };

    map_downloads()
    {
        map.path = "Town.map";
        map.map_width = 4;
        map.map_height = map.cell_size = 1;
        map.cell_images[floor_image].separate = {1, 1, 1, 1};
        map.cell_images[night_image].separate = {0, 1};
        files.reset(&map);
        files.set_down_listener(this);
        smap_down_manager::get_instance().set_down(tool.get());
    }

    void down_complete(std::int32_t cell) override { tool->notes += "cell" + std::to_string(cell) + " "; }
    void down_second_complete(const name_list& all) override { tool->notes += std::to_string(all.size()) + "bitmaps "; }

    std::string take() { return std::exchange(tool->notes, {}); }
    static void report(std::string_view file, std::uint32_t per_mille = 1000)
    {
        smap_down_manager::get_instance().complete(file, per_mille);
    }
    static void arrive(std::string_view file, std::uint32_t per_mille = 1000)
    {
        clib::file_util::write_data(file, clib::as_bytes("image"), false);
        report(file, per_mille);
    }

    test::log_capture log;
    test::file_roots roots;
    smap_resource map;
    clib::ref<downloader> tool = clib::make_ref<downloader>();
    smap_alone_res_manager& files = smap_alone_res_manager::get_instance();
};

TEST_F(map_downloads, cells_in_view_and_the_rest_go_side_by_side_and_a_failure_waits_for_the_next_move)
{
    roots.ship("Town/floor/3.smfd", "image");
    files.set_first_down({1, 0});
    files.set_idle_down({1, 0, 3, 2});
    EXPECT_EQ(take(), "3:Town/floor/1.smfd Town/night/1.smfd 1:Town/floor/2.smfd ");

    arrive("Town/floor/1.smfd", 999);
    EXPECT_EQ(take(), "");
    report("town/night/1.smfd");
    EXPECT_EQ(take(), "3:Town/floor/0.smfd ");
    EXPECT_EQ(log.take(), "[smap down] map file down feild:Town/night/1.smfd\n");
    arrive("Town/floor/2.smfd");
    arrive("Town/floor/0.smfd");
    EXPECT_EQ(take(), "cell2 cell0 ");

    files.set_first_down({1, 0});
    files.set_idle_down({1, 0, 3, 2});
    EXPECT_TRUE(files.may_need_downloads());
    arrive("Town/night/1.smfd");
    EXPECT_EQ(take(), "3:Town/floor/1.smfd Town/night/1.smfd cell1 ");
    files.set_idle_down({1, 0, 3, 2});
    EXPECT_FALSE(files.may_need_downloads());
}

TEST_F(map_downloads, bitmaps_go_one_by_one_and_are_announced_only_when_all_are_there)
{
    files.set_second_down({"a", "b"});
    report("a");
    arrive("b");
    EXPECT_EQ(take(), "2:a 2:b ");
    files.set_second_down({"a", "b"});
    arrive("a");
    EXPECT_EQ(take(), "2:a 2bitmaps ");
    EXPECT_EQ(files.get_bitmap_path("../../logic/e.sd"), "");
}

TEST_F(map_downloads, a_report_for_an_earlier_map_and_a_request_without_a_downloader_block_nothing)
{
    files.set_first_down({0});
    files.reset(&map);
    files.set_map_path("maps/field.day.map");
    smap_down_manager::get_instance().set_down(nullptr);
    files.set_first_down({2});
    smap_down_manager::get_instance().set_down(tool.get());
    files.set_first_down({2, 3});
    arrive("Town/floor/0.smfd");
    EXPECT_EQ(take(), "3:Town/floor/0.smfd 3:maps/field.day/floor/2.smfd ");
}

} // namespace
