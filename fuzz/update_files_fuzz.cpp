// Containers, and the count file and operation lists of the HTTP transport.
#include "fuzz_target.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"
#include "support/formats/update_files.h"
#include "update/file_analysis.h"
#include "update/op_files.h"

std::vector<std::string> fuzz::seeds()
{
    const std::string content(300, 'c');
    return {test::update_container("a", content), test::update_container("a", content, test::packing::lzma),
            test::update_container("a", content, test::packing::zlib), test::count_file(420, 100),
            test::op_list_file({{1, "ui/A.sui"}, {2, "b", test::operation::deletion}, {3, "0.op"}})};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    static const test::file_roots roots;
    supdate::read_count_file(input, 150);
    supdate::read_op_list(input);
    supdate::install_resource(input, "a");

    // Once more with a length and a CRC that fit, or the decoders behind them would never be reached.
    constexpr std::size_t payload_start = 37;
    if (std::string mended{clib::as_text(input)}; mended.size() > payload_start)
    {
        mended.replace(2, 4, test::u32(std::ssize(mended) - payload_start));
        mended.replace(10, 4, test::u32(test::crc32(mended.substr(payload_start))));
        supdate::install_resource(clib::as_bytes(mended), "a");
    }
}
