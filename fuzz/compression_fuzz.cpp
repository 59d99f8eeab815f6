// Every decompressor; the first byte picks one.
#include "Lzma/lzma_compress.h"
#include "clib/compress/compression.h"
#include "fuzz_target.h"
#include "support/formats/compressed.h"
#include "support/temp_folder.h"

// The leading digit must match a case in run. The same LZMA data is used twice, once for the
// decoder in memory and once for the one that works on files.
std::vector<std::string> fuzz::seeds()
{
    const std::string text = "a text that repeats itself, a text that repeats itself";
    return {'0' + test::lzma(text), '1' + test::lzma(text), '2' + test::zlib(text),
            '3' + test::gzip(text), '4' + test::minz(text), '5' + test::ccz(text)};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    namespace data = clib::data;
    static const test::temp_folder folder;
    if (input.empty())
        return;
    const clib::byte_span source = input.subspan(1);
    clib::byte_vector output;
    switch (input.front())
    {
    case '0':
        data::decompress(data::scompress_type::lzma, source, 0, output);
        break;
    case '1':
        // This decoder takes paths, so the input goes through a file. The folder is static, and
        // all runs share it.
        LzmaCompress::LzmaFileDecode(folder.write("in", clib::as_text(source)).c_str(), folder.path("out").c_str());
        break;
    case '2':
        data::decompress(data::scompress_type::zlib, source, data::max_unpacked_size, output);
        break;
    case '3':
        // The hint of 16 is below the 54 characters of the seed text, so even a seed unpacks to
        // more than it says.
        data::ZlipInflateMemoryWithHint(source, output, 16);
        break;
    case '4':
        data::inflate_minz(source);
        break;
    default:
        data::inflate_ccz(source);
    }
}
