/*
 * Compresses data in memory and puts it into the wrappings that the tests need. zlib() and gzip()
 * share deflated() and differ in the window bits alone, while minz() and ccz() put a header of 16
 * bytes before a zlib stream. lzma() uses the LZMA encoder and builds its header by hand.
 */
#include "support/formats/compressed.h"

#include "support/formats/bytes.h"

#include <lzma/LzmaEnc.h>
#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

namespace test
{
namespace
{

std::string deflated(std::string_view data, int window_bits)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window_bits, 8, Z_DEFAULT_STRATEGY);
    std::string input{data};
    // deflateBound gives the largest possible result for these settings, so one deflate call with
    // Z_FINISH is enough.
    std::string output(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = input.size();
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = output.size();
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

} // namespace

std::string zlib(std::string_view data)
{
    return deflated(data, MAX_WBITS);
}

std::string gzip(std::string_view data)
{
    return deflated(data, MAX_WBITS + 16);
}

std::string lzma(std::string_view data)
{
    CLzmaEncProps settings;
    LzmaEncProps_Init(&settings);
    settings.dictSize = 1 << 16;
    ISzAlloc heap{[](void*, std::size_t size) { return std::malloc(size); }, [](void*, void* at) { std::free(at); }};

    std::string properties(LZMA_PROPS_SIZE, '\0');
    // Leaves room for data that does not shrink, and for empty data.
    std::string stream(data.size() * 2 + 128, '\0');
    SizeT properties_size = properties.size();
    SizeT stream_size = stream.size();
    if (LzmaEncode(reinterpret_cast<Byte*>(stream.data()), &stream_size, reinterpret_cast<const Byte*>(data.data()),
                   data.size(), &settings, reinterpret_cast<Byte*>(properties.data()), &properties_size, 0, nullptr,
                   &heap, &heap) != SZ_OK)
        throw std::runtime_error{"LZMA encoding failed"};
    // 5 bytes of properties and 8 of size make the header. The size is needed because the encoder
    // was told to write no end mark.
    return properties + u64(data.size()) + stream.substr(0, stream_size);
}

std::string minz(std::string_view data)
{
    return std::string(12, '\0') + u32(data.size()) + zlib(data);
}

std::string ccz(std::string_view data)
{
    // This size is big-endian, so the bytes of u32 are reversed: 300 becomes 00 00 01 2c.
    const std::string size = u32(data.size());
    return "CCZ!" + hex("0000 0002 00000000") + std::string{size.rbegin(), size.rend()} + zlib(data);
}

} // namespace test
