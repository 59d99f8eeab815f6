/*
 * Tests how update containers are installed and how operation lists are read. The container tests
 * pack, damage or interrupt an update and check that the stored file is either the whole new
 * content or the old one. The later tests feed small byte strings to the readers of the count
 * file, the operation list and a single operation, with limits and cut input among them.
 */
#include "clib/file/file_util.h"
#include "clib/io/memory_stream.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"
#include "support/formats/update_files.h"
#include "update/file_analysis.h"
#include "update/op_data.h"
#include "update/op_files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace
{

using clib::as_bytes;
using test::hex;
using test::packing;
using testing::ElementsAre;

/// The file "a" with the content "123456789", whose digest and CRC are the ones that every table of them lists.
const std::string by_hand =
    hex("0000 09000000 09000000 2639f4cb 00 00 01000000 61 0cc175b9c0f1b6a831c399e269772661") + "123456789";

// Overwrites bytes in place, so the length stays the same if the offset leaves room. The header
// has the payload length at 2, the unpacked size at 6, the CRC at 10, the packing at 14, a flag at
// 15 and the name length at 16. With a one-letter name at 20 and a 16-byte digest behind it, the
// payload begins at 37.
std::string with(std::string container, std::size_t offset, const std::string& bytes)
{
    return container.replace(offset, bytes.size(), bytes);
}

/// The same container with another payload, and a length and a CRC that fit it.
std::string with_payload(const std::string& container, const std::string& payload)
{
    // Length and CRC are put right so that the fault has to be found while unpacking. The unpacked
    // size at 6 stays that of the old container.
    return with(with(container.substr(0, 37) + payload, 2, test::u32(std::ssize(payload))), 10,
                test::u32(test::crc32(payload)));
}

TEST(update_container, each_packing_replaces_the_file_and_shadows_the_shipped_one)
{
    const test::file_roots roots;
    roots.ship("a", "shipped");
    EXPECT_EQ(clib::file_util::fsize("a", false), 7);
    EXPECT_EQ(test::update_container("a", "123456789"), by_hand);

    const std::pair<std::string, packing> files[]{{"123456789", packing::stored},
                                                  {std::string(5000, 'l'), packing::lzma},
                                                  {std::string(700, 'z'), packing::zlib},
                                                  {"", packing::stored}};
    for (const auto& [content, how] : files)
    {
        EXPECT_TRUE(supdate::install_resource(as_bytes(test::update_container("a", content, how)), "a"));
        EXPECT_EQ(roots.stored("a"), content);
        EXPECT_EQ(clib::file_util::fsize("a", false), std::ssize(content));
    }
}

TEST(update_container, a_damaged_one_keeps_the_old_file)
{
    const test::file_roots roots;
    roots.store("a", "old");
    std::string text;
    // The digits add up to 12537 bytes, far more than the size of 100 that one case below claims.
    for (int number = 0; number < 2000; ++number)
        text += std::to_string(number * number);
    const std::string lzma = test::update_container("a", text, packing::lzma);
    const std::string zlib = test::update_container("a", text, packing::zlib);

    // The wrapping name length is 0xffffffe0: adding the 36 bytes of the other header fields and
    // the digest in 32 bits gives 4, which would pass for a short container. Empty content is
    // refused when packed with zlib, although it installs when stored.
    const std::pair<const char*, std::string> cases[]{
        {"another format", with(by_hand, 0, hex("01"))},
        {"a byte too many", by_hand + "x"},
        {"cut", by_hand.substr(0, 30)},
        {"a changed byte", with(by_hand, 40, "x")},
        {"another file's", test::update_container("b", "123456789")},
        {"a flag on a stored payload", with(by_hand, 15, hex("01"))},
        {"a name length that wraps", with(by_hand, 16, hex("e0ffffff"))},
        {"no name and no payload", hex("0000 00000000 00000000 00000000 00 00 00000000") + test::md5("a")},
        {"an unknown packing", with(zlib, 14, hex("03"))},
        {"a zlib stream that outgrows its size", with(zlib, 6, test::u32(100))},
        {"a zlib size beyond the limit", with(zlib, 6, test::u32((256 << 20) + 1))},
        {"nothing inside", test::update_container("a", "", packing::zlib)},
        {"a cut LZMA stream", with_payload(lzma, lzma.substr(37, 500))},
        {"an LZMA size beyond the limit", with_payload(lzma, with(lzma.substr(37), 5, test::u64(1 << 30)))},
    };
    for (const auto& [fault, container] : cases)
    {
        EXPECT_FALSE(supdate::install_resource(as_bytes(container), "a")) << fault;
        EXPECT_EQ(roots.stored("a"), "old") << fault;
    }
}

TEST(update_container, a_full_disk_keeps_the_old_file)
{
    const test::file_roots roots;
    roots.store("a", "old");
    const std::string container = test::update_container("a", std::string(100000, 'n'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{5000, usual.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which would end the process; when ignored, the
    // write fails with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = supdate::install_resource(as_bytes(container), "a");
    // The limit is lifted before the checks, as it holds for every file the process writes. This
    // works without privileges because the hard limit was kept.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(roots.stored("a"), "old");
}

TEST(update_container, a_kill_at_any_moment_leaves_a_whole_file)
{
    const test::file_roots roots;
    // Different letters and lengths make a mixed or cut file unlike both versions.
    const std::string versions[]{std::string(300000, 'a'), std::string(500000, 'b')};
    const std::string containers[]{test::update_container("a", versions[0]), test::update_container("a", versions[1])};
    roots.store("a", versions[0]);

    for (int round = 0; round < 20; ++round)
    {
        const pid_t writer = fork();
        if (writer == 0)
        {
            for (int turn = 1;; turn = 1 - turn) // until it is killed
                supdate::install_resource(as_bytes(containers[turn]), "a");
        }
        // A failed fork gives -1, and kill with -1 would signal every process it may reach.
        ASSERT_GT(writer, 0);
        // The delay grows from 0 to 13.3 ms, so that the kills hit different moments of the
        // writing.
        std::this_thread::sleep_for(std::chrono::microseconds{700 * round});
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(roots.stored("a") == versions[0] || roots.stored("a") == versions[1]) << "round " << round;
    }
}

TEST(op_files, the_count_file_gives_the_lists_after_the_last_operation)
{
    const auto names = [](const std::string& file, std::uint32_t last_op)
    { return supdate::read_count_file(as_bytes(file), last_op); };
    // The count is 420 and the step 100. Operation 150 lies in the list that starts at 150 / 100 *
    // 100 = 100, so the names run from there to 400.
    EXPECT_THAT(*names(hex("a4010000 64000000"), 150), ElementsAre("100.op", "200.op", "300.op", "400.op"));
    EXPECT_THAT(*names(hex("65000000"), 0), ElementsAre("0.op", "100.op"));
    EXPECT_THAT(*names(test::count_file(420, 100), 420), ElementsAre());
    // One more step after 2147483646 would not fit into a signed 32-bit number, so the stepping
    // has to end without wrapping round.
    EXPECT_THAT(*names(test::count_file(INT32_MAX, INT32_MAX - 1), 5), ElementsAre("0.op", "2147483646.op"));
    for (const std::string& bad :
         {hex("0100"), test::count_file(5, 0), test::count_file(-1, 9), test::count_file(10001, 1)})
        EXPECT_FALSE(names(bad, 0));
}

TEST(op_files, a_list_is_read_whole_or_not_at_all)
{
    const std::string record = hex("01000000 03000000 0300") + "A.b" + hex("07000000");
    // Five records go in and two come out: the empty path, __CF.txt and 0.op are dropped. Bytes
    // after the complete list file are ignored.
    const auto list = supdate::read_op_list(
        as_bytes(record + test::op_list_file({{1, ""}, {2, "__CF.txt"}, {3, "0.op"}, {4, "c"}}) + "rest"));
    ASSERT_TRUE(list && list->size() == 2);
    EXPECT_TRUE(list->front().path == "A.b" && list->front().deletes);
    EXPECT_TRUE(list->back().path == "c" && !list->back().deletes);

    EXPECT_TRUE(supdate::read_op_list(as_bytes(record)));
    // A record has 17 bytes, so the first 14 end inside its last number. One cut record refuses
    // the whole list, including the good one before it.
    for (const std::string& bad : {std::string{}, hex("00000000"), record + hex("01"), record + record.substr(0, 14)})
        EXPECT_FALSE(supdate::read_op_list(as_bytes(bad)));
}

TEST(op_data, has_a_plain_and_a_tagged_form)
{
    const std::string plain = hex("07000000 03 0100 61 09000000");
    clib::simem_stream source{as_bytes(plain)};
    supdate::op_data first;
    ASSERT_TRUE(first.unserial(&source));

    clib::smem_stream tagged;
    const auto writer = clib::sdata_map_writer::create();
    const auto reader = clib::sdata_map_reader::create();
    supdate::op_data second;
    // The steps depend on each other: the fields go into the writer, the writer fills the stream,
    // the reader parses it and the second object takes the fields from the reader.
    ASSERT_TRUE(first.serial(writer.get()) && writer->serializ(&tagged) && reader->unserial(&tagged) &&
                second.unserial(reader.get()));

    clib::somem_stream target;
    ASSERT_TRUE(second.serial(&target));
    EXPECT_EQ(clib::as_text(target.written()), plain);
}

} // namespace
