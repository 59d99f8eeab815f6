// What an update server sends, against an updater with groups waiting and a check under way.
// The input is a row of messages: a byte that picks the id, a byte for the length of the body, and the body.
#include "clib/io/byte_reader.h"
#include "clib/task/task_manager.h"
#include "fuzz_target.h"
#include "support/file_roots.h"
#include "support/formats/tagged.h"
#include "support/offline_session.h"
#include "support/update_server.h"
#include "update/nupdate.h"
#include "update/update_manager.h"

namespace
{

// The ids run from 973 to 978, and an input names them by their distance from the first.
constexpr std::uint32_t first_answer = 973;
constexpr std::uint32_t answer_count = 6;
constexpr std::size_t header_size = 8;

// Turns a packet into the short form that run reads. A packet with the id 975 and 20 bytes in all
// becomes the bytes 2 and 12, followed by its last 12 bytes. The body must be at most 255 bytes
// long, as its length has to fit into one byte.
std::string as_input(const std::string& packet)
{
    const auto id = clib::byte_reader{clib::as_bytes(packet)}.read<std::uint32_t>();
    return test::u8(id - first_answer) + test::u8(std::ssize(packet) - header_size) + packet.substr(header_size);
}

std::string transfer(const std::string& path)
{
    using namespace test::update_packet;
    const std::string container = test::update_container(path, "content");
    return as_input(file_start(path, container.size(), 1)) + as_input(file_data(1, 0, container)) +
           as_input(file_complete(path));
}

} // namespace

std::vector<std::string> fuzz::seeds()
{
    using namespace test::update_packet;
    // The operations touch c twice, first changing it and then deleting it.
    const std::string operations =
        as_input(op_return({{1, "a"}, {2, "c"}, {3, "b"}, {4, "c", test::operation::deletion}})) +
        as_input(op_version(4, 4));
    // The first seed sends b before a, the reverse of the order in which run asks for them. The
    // second repeats the operations after the files have come.
    return {transfer("b") + transfer("a"), operations + transfer("a") + as_input(file_complete("b", 1)) + operations,
            as_input(test::packet(first_answer, test::tagged::text("no") + test::tagged::text("entry")))};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    static const test::file_roots roots;
    static test::offline_session session;
    clib::task_manager& tasks = clib::task_manager::get_instance();
    supdate::update_manager& updater = supdate::update_manager::get_instance();
    tasks.init(1, 2);
    // The path b is asked for by both groups, so one answer can concern two of them.
    updater.add(supdate::path_list{"a", "b"}, 1, "progress", "complete");
    updater.add("b", 2, "progress", "complete");
    updater.check_op(1, 0, "progress", "complete", "version");

    supdate::net_update protocol;
    for (clib::byte_reader reader{input}; reader.remaining() > 0;)
    {
        // The remainder makes every byte a known id: 7 becomes 974.
        const clib::ref<clib::npackage> message =
            session.create_message(first_answer + reader.read<std::uint8_t>() % answer_count);
        message->write_span(reader.read_bytes(reader.read<std::uint8_t>()));
        protocol.dispatch(&session, message.get());
        // Tasks get their turn after each message, so the next one meets an updater that has moved
        // on.
        tasks.front_update();
    }
    // The updater outlives the run, so its waiting groups are dropped here.
    updater.dispose();
}
