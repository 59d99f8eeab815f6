/*
 * Checks how texture handles are loaded, announced and released. With lazy loading, load_texture
 * returns a pending handle at once, and update does the work in the order of the requests and then
 * calls the listeners. Handles that lose their last reference go to the release manager's queue,
 * and its update frees them a few at a time. Both managers are singletons, so the fixture empties
 * the queue after each test.
 */
#include "sui/texture/stexture_manager.h"
#include "sui/texture/sui_release_manager.h"
#include "sui/texture/texture_counters.h"
#include "support/file_roots.h"
#include "support/formats/compressed.h"
#include "support/screen.h"

namespace
{

using namespace test;

struct listener final : sui::stexture_load_listener
{
    void stexture_loaded(sui::stexture* texture) override
    {
        // The width is noted before the reaction runs, because a reaction may drop the texture.
        widths.push_back(texture->get_size().width);
        if (reaction)
            reaction();
    }

    std::vector<float> widths;
    std::function<void()> reaction;
};

class stexture : public testing::Test
{
protected:
    stexture() { files.ship("a.png", headed(file_kind::image, png(quadrants(8, 4)))); }
    // Runs before the members are destroyed, so queued textures are freed while the screen still
    // exists.
    ~stexture() override { releases.clear(); }

    file_roots files;
    screen display;
    sui::stexture_manager& manager = sui::stexture_manager::get_instance();
    sui::sui_release_manager& releases = sui::sui_release_manager::get_instance();
};

TEST_F(stexture, lazy_loads_are_worked_in_order_within_the_budget)
{
    const std::string range = ccz(pvr(quadrants(6, 2)));
    files.ship("library", "head" + range);
    // With no time to spend, an update still finishes one load, so the loads can be watched one by
    // one.
    manager.set_work_time(0);

    listener waiting;
    auto dropped = manager.load_texture("a.png");
    // The last texture is read from a range of the library file: offset 4 skips the word head.
    const std::array textures{
        manager.load_texture("a.png"), manager.load_texture("missing.png"),
        manager.load_texture_ex(clib::as_bytes(range), sui::stexture_type::pvr_ccz, "library", 4)};
    manager.add_lazy_loaded_listener(dropped.get(), &waiting);
    manager.add_lazy_loaded_listener(textures[0].get(), &waiting);
    for (const auto& texture : textures)
        manager.add_lazy_loaded_listener(texture.get(), &waiting);
    dropped.reset();

    manager.update();
    // The dropped handle is passed over without a call and without using up the budget. The first
    // texture had the listener added twice, so it calls twice.
    EXPECT_EQ(waiting.widths, (std::vector<float>{8, 8}));
    EXPECT_TRUE(textures[1]->is_pending());
    manager.set_work_time(INT32_MAX);
    manager.update();
    // A load that fails still calls its listener, with width 0, and is no longer pending.
    EXPECT_EQ(waiting.widths, (std::vector<float>{8, 8, 0, 6}));
    EXPECT_FALSE(textures[1]->is_pending());
    EXPECT_TRUE(same_picture(look_at(display, *textures[2]->get_prototype()), quadrants(6, 2)));
}

TEST_F(stexture, a_listener_may_remove_another_and_drop_the_texture)
{
    auto texture = manager.load_texture("a.png");
    listener first;
    listener second;
    first.reaction = [&]
    {
        // The removal has to come first, since the pointer is gone after the reset. Clearing the
        // queue then frees the texture while its listeners are still being called.
        manager.remove_lazy_loaded_listener(texture.get(), &second);
        texture.reset();
        releases.clear();
    };
    manager.add_lazy_loaded_listener(texture.get(), &first);
    manager.add_lazy_loaded_listener(texture.get(), &second);
    manager.update();
    EXPECT_EQ(std::pair(first.widths.size(), second.widths.size()), std::pair(1UL, 0UL));
}

TEST_F(stexture, what_cannot_be_loaded_gives_null)
{
    const std::string image = png(quadrants(2, 2));
    EXPECT_FALSE(manager.load_texture(""));
    EXPECT_FALSE(manager.load_texture_ex({}, sui::stexture_type::png, "library", 0));
    EXPECT_FALSE(manager.load_texture_ex(clib::as_bytes(image), sui::stexture_type{10}, "library", 0));
    // This loader wants a full path; a bare name finds nothing.
    EXPECT_FALSE(manager.load_texture_by_base("a.png"));
    EXPECT_TRUE(manager.load_texture_by_base(files.path("a.png")));

    // Without lazy loading a failure is known at once and gives null, where a lazy load would hand
    // out a pending handle.
    manager.set_lazy_load(false);
    EXPECT_FALSE(manager.load_texture("missing.png"));
    EXPECT_FALSE(manager.load_texture_ex(clib::as_bytes(image), sui::stexture_type::jpeg, "library", 0));
    EXPECT_EQ(manager.load_texture("a.png")->get_size(), (engine::size{8, 4}));
}

TEST_F(stexture, a_dropped_handle_is_queued_once_and_survives_if_taken_again)
{
    manager.set_lazy_load(false);
    // The returned reference ends with this statement, but the handle stays valid because it is
    // now queued for release. The size counts 8 * 4 pixels of 4 bytes.
    sui::stexture* const handle = manager.load_texture("a.png").get();
    EXPECT_EQ(std::pair(sui::g_sui_tex_count, sui::g_sui_tex_size), std::pair(1L, 8L * 4 * 4));

    clib::ref<sui::stexture> again = handle;
    again.reset();
    EXPECT_EQ(releases.size(), 1U);

    // Taken again while queued, the handle must outlive the update that empties the queue, and
    // dropping it afterwards has to queue it anew.
    again = handle;
    releases.update();
    EXPECT_EQ(again->get_size().width, 8);
    again.reset();
    EXPECT_EQ(engine::texture::list().size(), 1U);

    releases.update();
    EXPECT_TRUE(engine::texture::list().empty());
    EXPECT_EQ(std::pair(sui::g_sui_tex_count, sui::g_sui_tex_size), std::pair(0L, 0L));
}

TEST_F(stexture, a_longer_release_queue_goes_faster)
{
    // The rows fit one release per update plus one more for each full 300 queued: 299 lose 1, 300
    // lose 2 and 600 lose 3.
    for (const auto& [queued, left] : {std::pair{1U, 0U}, {299U, 298U}, {300U, 298U}, {600U, 597U}})
    {
        releases.clear();
        while (releases.size() < queued)
            releases.add_object(clib::make_ref<clib::refobject>());
        releases.update();
        EXPECT_EQ(releases.size(), left);
    }
}

} // namespace
