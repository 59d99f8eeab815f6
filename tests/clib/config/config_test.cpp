/*
 * Reads and writes ini files through `config` objects and through the free functions, which share
 * one open file between calls. Changes stay in memory until another file is opened, the object
 * ends or `save` is called, and they go to the stored copy, not the shipped one. Comments do not
 * survive the rewriting.
 */
#include "clib/config/config.h"
#include "support/file_roots.h"

#include <gtest/gtest.h>

namespace
{

using namespace clib;

TEST(config, reads_the_whole_grammar)
{
    const test::file_roots roots;
    // "longest=" has 8 characters, so the line comes to 8191, the longest that is read. "long="
    // with 8187 more makes 8192 and is dropped.
    const std::string longest(8191 - 8, 'x');
    roots.ship("a.ini", "a = 1\n"
                        "  b=2 \r\n"
                        "[g]\n"
                        "a=3\n"
                        "# c=comment\n"
                        " ; d=comment\n"
                        "e\n"
                        "f=  \r\n"
                        "[ other ] rest\n"
                        "two words = x = y\n"
                        "[broken\n"
                        "long=" +
                            std::string(8187, 'x') + "\nlongest=" + longest + "\n[g]\na=12abc\nno=no\noff=false");
    config store;
    ASSERT_TRUE(store.open("a.ini"));

    // A key ends at its first blank and a value begins after the first equals sign, so "two words
    // = x = y" gives "two" and "x = y". The unclosed "[broken" starts no group, which leaves the
    // long lines in " other ". The second "[g]" continues the first, and its `a` replaces the 3.
    const std::array<const char*, 3> cases[] = {
        {"DEFAULT_GROUP", "a", "1"},  {"DEFAULT_GROUP", "b", "2"}, {"g", "a", "12abc"},
        {"g", "#", nullptr},          {"g", ";", nullptr},         {"g", "e", nullptr},
        {"g", "f", nullptr},          {" other ", "two", "x = y"}, {" other ", "longest", longest.c_str()},
        {" other ", "long", nullptr}, {nullptr, "a", nullptr},     {"g", nullptr, nullptr},
    };
    for (const auto& [group, key, value] : cases)
        EXPECT_STREQ(store.get(group, key, nullptr), value) << text_or_empty(key);
    EXPECT_EQ(store.get_int("g", "a", -1), 12);
    // The text "no" counts as true; "false" does not.
    EXPECT_TRUE(store.get_bool("g", "no", false) && store.get_bool("g", "missing", true));
    EXPECT_FALSE(store.get_bool("g", "off", true));
}

TEST(config, writes_changes_when_it_switches_files_and_only_to_files_that_exist)
{
    const test::file_roots roots;
    roots.ship("a.ini", "# dropped\n[g]\nk=old\n");
    roots.pack({{"packed.ini", "[g]\nk=1\n"}});

    set_config_int("g", "k", -5, "a.ini");
    EXPECT_STREQ(get_config_string("g", "k", nullptr, "a.ini"), "-5");
    EXPECT_FALSE(roots.has_stored("a.ini"));

    // Turning to another file is what writes a.ini, even though that file does not exist and the
    // call fails.
    EXPECT_FALSE(set_config_string("g", "k", "v", "missing.ini"));
    // A file that lies only in the pack is not read, so the default comes back.
    EXPECT_EQ(get_config_int("g", "k", 7, "packed.ini"), 7);
    EXPECT_EQ(roots.stored("a.ini"), "[g]\nk=-5\n\n");
    EXPECT_FALSE(roots.has_stored("missing.ini"));
    EXPECT_EQ(get_config_int("g", "k", 0, "a.ini"), -5);
}

TEST(config, saves_at_its_end_and_lets_no_text_inject_lines)
{
    const test::file_roots roots;
    roots.ship("a.ini", "");
    {
        config store;
        store.open("a.ini");
        EXPECT_FALSE(store.set_value("g", "k", nullptr));
        // Each of the three texts is cut at its first line break, so "v\nadmin=1" is stored as "v"
        // and cannot add a key.
        EXPECT_TRUE(store.set_value("g\n[x", "k\ry", "v\nadmin=1"));
    }
    EXPECT_EQ(roots.stored("a.ini"), "[g]\nk=v\n\n");

    config store;
    store.set_value("h", "k", "w");
    // This object has opened no file and knows only group "h"; with `true` the group "g" already
    // in the file is kept beside it.
    EXPECT_TRUE(store.save("a.ini", true));
    EXPECT_EQ(roots.stored("a.ini"), "[g]\nk=v\n\n[h]\nk=w\n\n");
}

} // namespace
