/*
 * Checks the path of an image from file or bytes to a GPU texture, and the header check that
 * guards files on disk. Loading fills a bitmap_info, create_texture uploads from it, and the
 * picture is read back from the screen to compare with the sample. Files are placed in the
 * shipped, stored and packed layers, since lookup goes through all of them. The failure tests
 * compare the exact log text, so a change of wording breaks them. The header tests rely on a
 * stored file hiding a shipped one of the same name until it is deleted.
 */
#include "engine/render/gpu.h"
#include "sui/texture/bitmap_util.h"
#include "sui/texture/file_header_util.h"
#include "sui/texture/reload_texture_manager.h"
#include "support/file_roots.h"
#include "support/formats/compressed.h"
#include "support/log_capture.h"
#include "support/screen.h"

namespace
{

using namespace test;
using clib::file_util::file_type;
using sui::bitmap_type;
using sui::file_header_util;

const picture sample = quadrants(16, 8);
// The colour difference allowed per comparison, as JPEG and the block-compressed formats do not
// keep colours exactly.
constexpr int lossy = 8;

// Derives from the class under test so that its members can be called without qualification. One
// info is reused from load to load, so each load has to replace what the one before left there.
class bitmap_util : public testing::Test, protected sui::bitmap_util
{
protected:
    file_roots files;
    screen display;
    log_capture log;
    sui::bitmap_info info;
};

TEST_F(bitmap_util, the_kind_comes_from_the_last_ten_characters)
{
    // Case is ignored and the last extension wins. In a.png/longer_name the last ten characters
    // are onger_name, so the .png in the folder name is out of reach.
    for (const auto& [name, type] :
         std::vector<std::pair<const char*, bitmap_type>>{{"a.PNG", bitmap_type::png},
                                                          {"ui/photo.jpeg", bitmap_type::jpeg},
                                                          {"sheet.pvr.ccz", bitmap_type::pvr},
                                                          {"a.pkm.png", bitmap_type::png},
                                                          {"a.png/longer_name", bitmap_type::unknown},
                                                          {"", bitmap_type::unknown}})
        EXPECT_EQ(get_bitmap_type(name), type) << name;
}

TEST_F(bitmap_util, every_kind_of_file_shows_from_every_layer_and_after_a_lost_context)
{
    const named_files kinds{{"a.png", png(sample)},    {"a.jpg", jpeg(sample)},
                            {"a.pvr", pvr(sample, 2)}, {"a.pvr.ccz", ccz(pvr(sample))},
                            {"a.dds", dds(sample, 1)}, {"a.dds.minz", minz(dds(sample, 5))},
                            {"a.pkm", pkm(sample)}};
    named_files packed;
    std::vector<std::string> names{"a.tga", "b.tga", "typed.pkm", "no_extension"};
    files.ship("a.tga", tga(sample, 24));
    files.store("b.tga", headed(file_kind::image, tga(sample, 32)));
    // The name says pkm, but the content is a compressed pkm with alpha, announced by the header's
    // type 17. The file after it has neither header nor extension, so its name gives no hint of
    // its kind.
    files.ship("typed.pkm", headed(17, minz(pkm_with_alpha(sample))));
    files.ship("no_extension", png(sample));
    for (const auto& [name, content] : kinds)
    {
        files.ship("bare/" + name, content);
        files.store("stored/" + name, headed(file_kind::image, content));
        packed.emplace_back("packed/" + name, headed(file_kind::image, content));
        names.insert(names.end(), {"bare/" + name, "stored/" + name, "packed/" + name});
    }
    // The pack is written once, after the loop has gathered its entries, and before anything is
    // loaded.
    files.pack(packed);

    // Keeps the textures alive in the order of the names, since the second half needs them after
    // the context is lost.
    std::vector<clib::ref<engine::texture>> textures;
    for (const std::string& name : names)
    {
        ASSERT_TRUE(load_by_file(name, info, false)) << name;
        EXPECT_EQ(get_acreage(info), 16 * 8);
        ASSERT_TRUE(textures.emplace_back(create_texture(info, nullptr, true))) << name;
        EXPECT_TRUE(same_picture(look_at(display, *textures.back()), sample, lossy)) << name;
    }

    display.lose_context();
    // The same texture objects are filled again, so their holders need not fetch new ones;
    // textures[index] must still show names[index].
    sui::reload_texture_manager::get_instance().reload_all_textures();
    for (std::size_t index = 0; index < names.size(); ++index)
        EXPECT_TRUE(same_picture(look_at(display, *textures[index]), sample, lossy)) << names[index];
    EXPECT_EQ(log.take(), "");
}

TEST_F(bitmap_util, bad_bytes_are_reported_by_their_kind)
{
    // The container formats share one message that differs just in the name of the kind.
    const auto container = [](const std::string& name)
    { return "[bitmap_util] load_by_filestream " + name + " initWithContentsOfData failed\n"; };
    for (const auto& [type, message] :
         std::vector<std::pair<bitmap_type, std::string>>{{bitmap_type::png, ""},
                                                          {bitmap_type::tga, "error unsupported image format : tga."},
                                                          {bitmap_type::jpeg, "load jpg image failed.\n"},
                                                          {bitmap_type::pvr, container("pvr tex")},
                                                          {bitmap_type::pvr_ccz, container("pvr_ccz tex")},
                                                          {bitmap_type::atitc_minz, container("patitex")},
                                                          {bitmap_type::dds, container("pddstex")},
                                                          {bitmap_type::etc1_minz, container("petctex")},
                                                          {bitmap_type::unknown, "error unsupported format 17\n"}})
    {
        // The bytes are a TGA image, which fails under each of these types. Even tga is refused
        // here, because TGA loads through load_by_file and not from a byte stream. A PNG failure
        // logs nothing.
        EXPECT_FALSE(load_by_filestream(clib::as_bytes(tga(sample)), type, info));
        // After a failed load the info must not yield a texture, not even one from an earlier
        // round.
        EXPECT_FALSE(create_texture(info, nullptr, true));
        EXPECT_EQ(log.take(), message);
    }

    // Byte 16 of a TGA header is the pixel depth, set here to 16 bits. This error goes to standard
    // output and not to the log, so it is captured separately.
    files.ship("deep.tga", tga(sample).replace(16, 1, "\x10"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(load_by_file("deep.tga", info, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "error unsupported tga pixelDepth 16\n");
}

TEST_F(bitmap_util, a_format_that_the_gpu_lacks_gives_no_texture)
{
    const std::string file = minz(ktx(4, 4));
    // Loading succeeds whatever the GPU can do; support matters only when the texture is created,
    // so both outcomes are accepted according to the capabilities.
    ASSERT_TRUE(load_by_filestream(clib::as_bytes(file), bitmap_type::atitc_minz, info));
    const bool supported = engine::get_gpu_capabilities().atitc;
    EXPECT_EQ(create_texture(info, nullptr, true) != nullptr, supported);
    EXPECT_EQ(log.take(), supported ? ""
                                    : "[bitmap_util] create_texture patitex createGLTexture failed\n"
                                      "error unsupported ati texture data.\n");
    // The texture was a temporary, so nothing may be left in the list even where the format is
    // supported.
    EXPECT_TRUE(engine::texture::list().empty());
}

TEST(file_header_util, deletes_a_damaged_file_and_uncovers_the_shipped_one)
{
    const file_roots files;
    log_capture log;
    const std::string good = headed(14, "body");
    const std::string shipped = files.ship("cell", good);

    file_type type = file_type::any;
    std::int64_t size = 0;
    EXPECT_TRUE(file_header_util::check_and_remove(shipped, &type, &size));
    // The size covers the whole file: 44 bytes of header and 4 of body make 48. Type 14 in the
    // header reads as dds.
    EXPECT_EQ(std::pair(type, size), std::pair(file_type::dds, std::int64_t{48}));

    // Stored empty at first just to learn the path, which the expected messages contain.
    const std::string path = files.store("cell", "");
    for (const auto& [content, message] : named_files{
             {good.substr(0, 43), ""},
             {headed(4, "body"),
              "[file_header_util]: error check_and_remove file_type:14 header_type:4, path: " + path + " \n"},
             {good + "x",
              "[file_header_util]:error check_and_remove file_size:49 header_file_size:48 path: " + path + " \n"}})
    {
        files.store("cell", content);
        EXPECT_FALSE(file_header_util::check_and_remove(clib::file_util::locate("cell").real_path, file_type::dds));
        EXPECT_EQ(log.take(), message);
        // With the stored copy deleted, the same name leads to the shipped file again.
        EXPECT_EQ(std::string_view{clib::file_util::locate("cell").real_path}, shipped);
    }
}

TEST(file_header_util, deletes_nothing_outside_the_roots)
{
    const file_roots files;
    const temp_folder elsewhere;
    const std::filesystem::path victim = elsewhere.write("victim", "no header");
    // This path begins with the root's own path but climbs out of it through parent folders, so
    // comparing prefixes alone would accept it.
    const std::string climbing = files.path(std::filesystem::relative(victim, files.path()).string());
    for (const std::string& path : {victim.string(), climbing, files.path("Documents"), files.path("missing")})
        EXPECT_FALSE(file_header_util::check_and_remove(path, file_type::any)) << path;
    EXPECT_TRUE(elsewhere.has("victim"));
}

} // namespace
