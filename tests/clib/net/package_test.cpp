#include "clib/net/package_framer.h"
#include "clib/net/sample_handle.h"
#include "clib/net/send_queue.h"
#include "support/formats/packet.h"
#include "support/offline_session.h"

#include <gmock/gmock.h>

namespace
{

using namespace clib;
using test::hex;
using test::packet;
using testing::ElementsAre;

ref<npackage> message(std::uint32_t id, std::string_view body = "")
{
    ref<npackage> package = test::offline_session{}.create_message(id);
    package->write_bytes(body.data(), body.size());
    return package;
}

TEST(npackage_header, reads_and_writes_eight_little_endian_bytes)
{
    npackage_header header;
    EXPECT_FALSE(header.serial(as_bytes(hex("01000000 0c0000"))));
    EXPECT_TRUE(header.serial(as_bytes(hex("02010000 0c000000"))));
    EXPECT_EQ(header.get_id(), 0x0102u);
    EXPECT_EQ(header.get_length(), 12u);

    std::array<std::uint8_t, 8> buffer{};
    EXPECT_FALSE(header.unserial(std::span{buffer}.first(7)));
    EXPECT_TRUE(header.unserial(buffer));
    EXPECT_EQ(as_text(buffer), hex("02010000 0c000000"));

    smem_stream stream;
    npackage_header copy;
    EXPECT_TRUE(header.unserial(&stream));
    EXPECT_EQ(as_text(stream.written()), as_text(buffer));
    EXPECT_TRUE(copy.serial(&stream));
    EXPECT_EQ(copy.get_length(), 12u);
    EXPECT_FALSE(copy.serial(&stream));
}

TEST(npackage, keeps_the_length_of_its_header)
{
    const ref<npackage> package = message(7);
    EXPECT_EQ(package->get_header()->get_length(), 8u);
    package->write_uint(1);
    package->write_bool(true);
    EXPECT_EQ(package->get_header()->get_length(), 13u);

    const auto other = make_ref<npackage_header>();
    package->set_header(other.get());
    EXPECT_EQ(other->get_length(), 13u);
}

TEST(package_framer, finds_the_same_packets_wherever_the_stream_is_cut)
{
    const std::string stream = packet(5, "hello") + packet(2) + packet(0, "x") + packet(70000, std::string(20, 'y'));
    for (std::size_t first = 0; first <= stream.size(); ++first)
    {
        for (std::size_t second = first; second <= stream.size(); ++second)
        {
            test::offline_session owner;
            package_framer framer{owner};
            vector<ref<npackage>> packages;
            for (const std::string& part :
                 {stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)})
                ASSERT_TRUE(framer.feed(as_bytes(part), packages));

            std::string joined;
            for (const ref<npackage>& package : packages)
                joined += packet(package->get_id(), as_text(package->written()));
            ASSERT_EQ(joined, stream) << first << ", " << second;
        }
    }
}

TEST(send_queue, coalesces_what_fits_and_writes_the_rest_in_place)
{
    using writes = std::vector<std::pair<std::size_t, std::size_t>>; // bytes copied, bytes in place
    const std::pair<std::vector<std::size_t>, writes> cases[]{
        {{100}, {{8, 92}}},
        {{100, 200}, {{300, 0}}},
        {{5000, 5000}, {{5000, 0}, {8, 4992}}},
        {{8196, 8}, {{8196, 0}, {8, 0}}},
        {{8197, 8, 8}, {{8, 8189}, {16, 0}}},
    };
    for (const auto& [lengths, expected] : cases)
    {
        send_queue queue;
        for (const std::size_t length : lengths)
            queue.push(message(9, std::string(length - 8, 'x')));
        writes made;
        while (queue.has_bytes())
        {
            const auto [copied, in_place] = queue.next_bytes();
            made.emplace_back(copied.size(), in_place.size());
            queue.consume(copied.size() + in_place.size());
        }
        EXPECT_EQ(made, expected);
    }
}

struct counting_module : nmodule
{
    using nmodule::nmodule;

    bool dispatch(session*, npackage* package) override
    {
        ids.push_back(package->get_id());
        return true;
    }

    std::vector<std::uint32_t> ids;
};

TEST(sample_handle, routes_by_range_and_replaces_every_overlapped_module)
{
    sample_handle handle;
    const auto low = make_ref<counting_module>(999, 970);
    const auto high = make_ref<counting_module>(1500, 1600);
    const auto wide = make_ref<counting_module>(999, 1500);
    EXPECT_FALSE(handle.add(nullptr));
    EXPECT_TRUE(handle.add(low.get()) && handle._add(high));
    for (const std::uint32_t id : {969, 970, 999, 1000, 1550})
        handle.receive(nullptr, message(id).get());
    EXPECT_THAT(low->ids, ElementsAre(970, 999));
    EXPECT_THAT(high->ids, ElementsAre(1550));

    EXPECT_TRUE(handle.add(wide.get()));
    EXPECT_EQ(low->get_ref_count() + high->get_ref_count(), 2);
    EXPECT_EQ(handle.find(1200), wide.get());
    EXPECT_FALSE(handle.remove(section{.upper = 1, .lower = 2}));
    EXPECT_FALSE(handle.remove(5000u));
    EXPECT_TRUE(handle.remove(1000u));
    EXPECT_EQ(handle.find(1200), nullptr);
}

} // namespace
