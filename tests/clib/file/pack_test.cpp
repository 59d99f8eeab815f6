/*
 * Tests resource packs from writing through loading to lookup. A pack is a file header, a table of
 * 32-byte records with the MD5 of the name, size and offset, and then the contents. The samples
 * come from file_write_db or the support writer, are loaded by file_read_db, and are read in pages
 * of 65536 bytes through chunk handles or, by way of the manager, through file_content.
 */
#include "clib/file/file_chunk.h"
#include "clib/file/file_content.h"
#include "clib/file/file_db_manager.h"
#include "clib/file/file_write_db.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"

#include <gtest/gtest.h>

namespace
{

using namespace clib;
using file_util::file_content;
using test::hex;

constexpr std::size_t page_size = 65536;

class pack : public testing::Test
{
protected:
    /// Null when it does not load.
    ref<file_read_db> load(const std::string& bytes)
    {
        // A new name for each load keeps a damaged pack from meeting anything remembered about an
        // earlier one.
        const std::string name = "pack" + std::to_string(++count_);
        roots_.ship(name, bytes);
        const auto loaded = file_read_db::create();
        return loaded->load(name) ? loaded : nullptr;
    }

    const test::file_roots roots_;
    int count_ = 0;
};

TEST_F(pack, the_writer_gives_the_documented_layout)
{
    roots_.ship("in/a", "123");
    roots_.ship("in/b", "45678");
    file_write_db writer;
    writer.set_base_path(roots_.path("in/"));
    EXPECT_TRUE(writer.add("a") && writer.add("b"));
    // A refused add must leave no record behind; the saved count is still 2.
    EXPECT_FALSE(writer.add("a") || writer.add("missing"));
    EXPECT_EQ(writer.save(roots_.path("out.res")), 161u);

    // The fixed part ends at 89 (0x59) and two records of 32 bytes bring the contents to 153
    // (0x99). The header's size field holds 0xa1, the full 161 bytes, and not just what follows
    // the header.
    const std::string expected = hex("2c00 0100 a1000000 07 00 0000") + std::string(32, '\0') + "sfdb" +
                                 hex("01 4000000000000000 5900000000000000 0200000000000000"
                                     "0800000000000000 9900000000000000"
                                     "0cc175b9c0f1b6a831c399e269772661 0300000000000000 9900000000000000"
                                     "92eb5ffee6ae2fec3ad71c777531578f 0500000000000000 9c00000000000000") +
                                 "12345678";
    EXPECT_EQ(roots_.read("out.res"), expected);
    EXPECT_EQ(test::resource_pack({{"a", "123"}, {"b", "45678"}}), expected);
}

TEST_F(pack, tables_and_entries_may_cross_pages_and_the_later_key_wins)
{
    test::named_files entries = {{"twice", "first"}};
    // Some 5000 records of 32 bytes need more than two pages. Starting at 89, one of them begins
    // at 65529 and straddles the first page boundary.
    for (int index = 0; index < 5000; ++index)
        entries.emplace_back(std::to_string(index), std::string(index % 97, static_cast<char>(index)));
    entries.emplace_back("twice", "second");
    entries.emplace_back("large", std::string(3 * page_size, 'x') + "end");
    roots_.pack(entries);

    // Skips the first entry, whose content is hidden by the later one of the same name.
    for (const auto& [name, content] : std::span{entries}.subspan(1))
    {
        const auto file = file_content::load(name);
        ASSERT_TRUE(file && as_text(file.bytes()) == content) << name;
    }
}

TEST_F(pack, a_handle_clips_to_its_entry_and_page_and_outlives_the_pack)
{
    // The filler ends four bytes before the page does, so 0123 lies on page 0 and 456789 on page
    // 1.
    const std::size_t headers = 89 + 3 * 32;
    auto loaded = load(test::resource_pack(
        {{"filler", std::string(page_size - headers - 4, '-')}, {"across", "0123456789"}, {"next", "xyz"}}));
    EXPECT_EQ(loaded->file_count(), 3u);
    EXPECT_TRUE(loaded->get_page(1) && !loaded->get_page(2));
    const ref<file_chunk_wrap> entry = loaded->get_chunk_wrap("across");
    loaded.reset();

    // The second argument is the last position and not a count: 0 to 3 stays on the first page, 0
    // to 4 does not. SIZE_MAX is cut to the end of the entry.
    EXPECT_FALSE(entry->in_one_page() || entry->in_one_page(0, 4));
    EXPECT_TRUE(entry->in_one_page(0, 3) && entry->in_one_page(4, SIZE_MAX));
    std::size_t usable = 0;
    EXPECT_EQ(*entry->get_data_ref(1, 100, usable), '1');
    EXPECT_EQ(usable, 3u);
    // Two bytes remain in the entry, although the page goes on with xyz.
    EXPECT_EQ(*entry->get_data_ref(8, 100, usable), '8');
    EXPECT_EQ(usable, 2u);
    EXPECT_EQ(entry->get_data_ref(11, 1, usable), nullptr);

    byte_vector buffer(100);
    EXPECT_EQ(as_text(buffer).substr(0, entry->get_data(2, buffer)), "23456789");
    EXPECT_EQ(entry->get_data(60, buffer), 0u);
}

TEST_F(pack, damage_fails_the_load_or_hides_the_entry)
{
    const std::string good = test::resource_pack({{"a", "123"}, {"b", "45678"}});
    const auto patched = [&](std::size_t offset, const std::string& bytes)
    { return std::string{good}.replace(offset, bytes.size(), bytes); };

    // These break what the whole table depends on: the fixed part, the table's extent, the mark,
    // or a size or offset that points outside the file.
    for (const std::string& bad :
         {std::string{}, good.substr(0, 88), good.substr(0, 150), patched(44, "SFDB"), patched(0, test::u16(0xffff)),
          patched(49, test::u64(1ull << 40)), patched(57, test::u64(-8))})
        EXPECT_EQ(load(bad), nullptr);

    // 2^59 records of 32 bytes would wrap to 0 bytes. The count comes from the table's 64 bytes
    // instead, which gives 2.
    EXPECT_EQ(load(patched(65, test::u64(1ull << 59)))->file_count(), 2u);
    // Damage to one record hides just that entry. The record of b has its size at 137 and its
    // offset at 145; an offset of -2 plus 5 bytes would wrap to 3 and seem to lie inside.
    for (const std::string& bad : {good.substr(0, 160), patched(137, test::u64(-100)), patched(145, test::u64(-2))})
    {
        const ref<file_read_db> loaded = load(bad);
        EXPECT_TRUE(loaded->exists("a") && !loaded->exists("b"));
    }
}

TEST_F(pack, a_downloaded_pack_replaces_the_shipped_one_under_its_readers)
{
    roots_.pack({{"old", "still here"}});
    const auto held = file_content::load("old");
    EXPECT_FALSE(file_util::locate("new"));

    roots_.store("d.res", test::resource_pack({{"new", "x"}}));
    file_db_manager& manager = file_db_manager::get_instance();
    const auto newer = file_read_db::create();
    // A pack that has not been loaded is refused, and the current one stays in use.
    EXPECT_FALSE(manager.add(newer.get()));
    EXPECT_TRUE(newer->load("d.res") && manager.add(newer.get()));
    EXPECT_TRUE(file_util::locate("new") && !file_util::locate("old"));

    EXPECT_TRUE(manager.remove(*newer));
    // Removing the newer pack does not bring the old one back.
    EXPECT_FALSE(file_util::locate("new") || manager.remove("d.res"));
    EXPECT_EQ(as_text(held.bytes()), "still here");
}

} // namespace
