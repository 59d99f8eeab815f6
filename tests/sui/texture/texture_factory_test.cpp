/*
 * Checks the factory that turns lists of image sources into textures in the background. A worker
 * thread decodes the queued tasks, while update, called from the test's thread, uploads the images
 * within a time budget and calls a task's callback once all its sources are done. The callback
 * gets one entry per source, null where it failed. When too many files are mapped, the worker
 * waits for uploads to let go of them. Tasks can be withdrawn through a hold, and clear ends the
 * factory.
 */
#include "clib/file/mapped_file.h"
#include "sui/texture/texture_factory.h"
#include "support/file_roots.h"
#include "support/formats/compressed.h"
#include "support/log_capture.h"
#include "support/screen.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace
{

using namespace test;
using clib::file_util::file_type;
using sui::bitmap_type;
using sui::texture_list;

const picture sample = quadrants(8, 8);

// Offsets and sizes are narrowed to the 32 bits that a source stores. The header type defaults to
// any; sources that point into a larger file pass map.
sui::texture_parm source(const char* path, std::size_t offset, std::size_t size, bitmap_type type,
                         file_type header = file_type::any)
{
    return {path, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(size), type, header};
}

class texture_factory : public testing::Test
{
protected:
    // The callbacks write into results through this, so the factory has to be emptied before the
    // members go.
    ~texture_factory() override { factory.clear(); }

    void request(int id, clib::vector<sui::texture_parm> sources, sui::tf_hold::flag withdrawn = nullptr)
    {
        // Copying the list keeps the textures alive, so they stay in the engine's list for later
        // checks.
        const auto keep = [this](std::int32_t done, const texture_list& textures)
        { results.emplace_back(done, textures); };
        EXPECT_TRUE(factory.add_task({id, std::move(sources), keep, std::move(withdrawn)}));
    }

    /// The number of updates from the first upload on.
    int pump_until(std::size_t result_count)
    {
        int updates = 0;
        EXPECT_TRUE(eventually(
            [&]
            {
                factory.update();
                // Adds 0 while nothing has been uploaded yet, so the count does not depend on how
                // long the worker takes to decode.
                updates += !engine::texture::list().empty();
                return results.size() >= result_count;
            }));
        return updates;
    }

    file_roots files;
    sui::texture_factory& factory = sui::texture_factory::get_instance();
    std::vector<std::pair<int, texture_list>> results;
};

TEST_F(texture_factory, gives_one_entry_for_each_source_both_ways)
{
    screen display;
    log_capture log;
    const std::string image = png(sample);
    // The image starts at 47: 44 bytes of header and the 3 of pad.
    const std::string sheet = headed(file_kind::map, "pad" + image);
    const std::string cell = minz(dds(sample));
    const std::size_t far = 9 << 20; // beyond a page of the pack
    files.ship("sheet", sheet);
    files.store("cell", headed(15, cell));
    files.pack({{"packed_cell", headed(15, cell)}, {"large", std::string(far, 'x') + image}});

    // The first five must fail: a missing file, one without a valid header, a source without a
    // type, a range one byte past the end, and one far beyond it. The two cells are asked for as
    // png although they hold compressed DDS, so the type passed in does not decide how they are
    // read.
    const clib::vector<sui::texture_parm> sources{
        source("missing", 0, 10, bitmap_type::png),
        source("broken", 44, 10, bitmap_type::png),
        source("sheet", 47, image.size(), bitmap_type::none, file_type::map),
        source("sheet", 47, image.size() + 1, bitmap_type::png, file_type::map),
        source("packed_cell", UINT32_MAX, UINT32_MAX, bitmap_type::png),
        source("sheet", 47, image.size(), bitmap_type::png, file_type::map),
        source("cell", 44, cell.size(), bitmap_type::png),
        source("packed_cell", 44, cell.size(), bitmap_type::png),
        source("large", far, image.size(), bitmap_type::png, file_type::map)};
    constexpr std::size_t failures = 5;

    // Nine bytes are too few for a header, so the worker reports and deletes this file. The direct
    // parse further down then finds it missing, which gives null as well.
    const std::string broken = files.store("broken", "cut short");
    request(7, sources);
    pump_until(1);
    EXPECT_EQ(results[0].first, 7);
    EXPECT_EQ(log.take(), "[texture_factory] warn_error file valid failed : " + broken + " \n");
    EXPECT_FALSE(files.has_stored("broken"));

    // The same sources go once through the worker and once through the direct call, and both must
    // agree entry by entry.
    for (const texture_list& textures : {results[0].second, sui::texture_factory::parse_texture(sources)})
    {
        ASSERT_EQ(textures.size(), sources.size());
        for (std::size_t index = 0; index < textures.size(); ++index)
        {
            ASSERT_EQ(textures[index] != nullptr, index >= failures) << index;
            if (textures[index])
            {
                EXPECT_TRUE(same_picture(look_at(display, *textures[index]), sample)) << index;
            }
        }
    }
}

TEST_F(texture_factory, a_spent_budget_uploads_one_image_a_frame)
{
    const screen display;
    const std::string image = png(sample);
    files.ship("a", headed(file_kind::image, image));
    // A budget of 0 still lets one upload through per update, so 20 images take 20 updates and the
    // callback comes with the last.
    factory.set_work_time(0);
    request(1, clib::vector<sui::texture_parm>(20, source("a", 44, image.size(), bitmap_type::png)));
    EXPECT_EQ(pump_until(1), 20);
    EXPECT_THAT(results[0].second, testing::AllOf(testing::SizeIs(20), testing::Each(testing::NotNull())));
}

using texture_factory_threads = texture_factory;

// The alias above gives these tests a suite name of their own on the same fixture. No pictures are
// compared here, just the order of the results and the number of mapped files.
TEST_F(texture_factory_threads, decodes_on_the_worker_in_order_and_holds_back_while_files_are_mapped)
{
    const std::string image = pvr(sample); // its pixels are used where they lie, so the file stays mapped
    files.ship("a", headed(10, image));
    // More tasks than the worker may keep mapped, so that it has to stop part of the way.
    constexpr int tasks = 150;
    for (int id = 0; id < tasks; ++id)
        request(id, {source("a", 44, image.size(), bitmap_type::png)});

    const auto mapped = clib::file_util::gmap_object::get_count;
    // No update has run yet, so the worker alone gets past 100 and then waits. Callbacks come from
    // update, which is why results is still empty.
    EXPECT_TRUE(eventually([&] { return mapped() > 100; }));
    EXPECT_TRUE(results.empty());
    factory.set_work_time(0);
    EXPECT_TRUE(eventually(
        [&]
        {
            // The count is checked before each update while the worker refills behind the uploads,
            // so it must stay close to 100 throughout.
            EXPECT_LE(mapped(), 102);
            factory.update();
            return results.size() == tasks;
        }));
    EXPECT_TRUE(std::ranges::is_sorted(results, {}, [](const auto& result) { return result.first; }));
    EXPECT_EQ(mapped(), 0);
}

TEST_F(texture_factory_threads, a_withdrawn_task_is_dropped_uncalled_and_undecoded_if_not_reached)
{
    const screen display;
    const std::string image = pvr(sample);
    files.ship("a", headed(10, image));
    const sui::texture_parm mapped_image = source("a", 44, image.size(), bitmap_type::png);
    files.store("broken", "cut short"); // deleted if it were decoded
    sui::tf_hold hold;
    // The 75 odd tasks share the hold, and the 75 even ones have none.
    for (int id = 0; id < 150; ++id)
        request(id, {mapped_image}, id % 2 == 1 ? hold.get() : nullptr);

    const auto mapped = clib::file_util::gmap_object::get_count;
    EXPECT_TRUE(eventually([&] { return mapped() > 100; })); // the worker now waits for uploads
    // Queued behind a waiting worker, this task cannot be reached before it is withdrawn.
    request(150, {source("broken", 44, 10, bitmap_type::png)}, hold.get());
    hold.withdraw();
    // Asked for after the withdrawal, this task gets a fresh flag from the same hold and must
    // still be delivered.
    request(151, {mapped_image}, hold.get());

    factory.set_work_time(0);
    EXPECT_TRUE(eventually(
        [&]
        {
            factory.update();
            // 75 even tasks and number 151 make 76.
            return results.size() == 76;
        }));
    // More updates, to catch a withdrawn task that would still call back late.
    for (int update = 0; update < 10; ++update)
        factory.update();

    std::vector<testing::Matcher<std::pair<int, texture_list>>> wanted; // the even ones, and the one asked for after
    // Steps by 2 up to 148, then by 3 to 151, which skips the withdrawn 150.
    for (int id = 0; id <= 151; id += id < 148 ? 2 : 3)
        wanted.push_back(testing::Pair(id, testing::ElementsAre(testing::NotNull())));
    EXPECT_THAT(results, testing::ElementsAreArray(wanted));
    EXPECT_TRUE(files.has_stored("broken"));
    // Withdrawn tasks that had already been decoded must not leave textures behind.
    EXPECT_EQ(engine::texture::list().size(), results.size());
    EXPECT_EQ(mapped(), 0);
}

TEST_F(texture_factory_threads, a_callback_may_add_a_task_or_end_the_factory)
{
    // A missing file completes a task without any image to upload, so no screen is needed.
    const clib::vector<sui::texture_parm> nothing{source("missing", 0, 1, bitmap_type::png)};
    EXPECT_FALSE(factory.add_task({}));
    // The first callback records nothing itself; the single result comes from task 1, which it
    // adds from inside update.
    factory.add_task({0, nothing, [&](int, const texture_list&) { request(1, nothing); }});
    pump_until(1);

    bool ended = false;
    factory.add_task({2, nothing,
                      [&](int, const texture_list&)
                      {
                          // Ends the factory from within its own update. Task 3 is still waiting
                          // and must be dropped, so results stays at 1.
                          factory.clear();
                          ended = true;
                      }});
    request(3, nothing);
    EXPECT_TRUE(eventually(
        [&]
        {
            factory.update();
            return ended;
        }));
    factory.update();
    EXPECT_EQ(results.size(), 1U);
    // Once cleared, the factory takes no more tasks.
    EXPECT_FALSE(factory.add_task({4, nothing, {}}));
}

} // namespace
