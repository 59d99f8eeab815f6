// Image files and texture containers. The first byte picks the decoder.
#include "engine/image/codecs.h"
#include "fuzz_target.h"
#include "sui/texture/bitmap_util.h"
#include "support/formats/bytes.h"
#include "support/formats/compressed.h"
#include "support/formats/files.h"
#include "support/formats/image.h"

namespace
{

// The first byte is taken modulo this number, so every byte picks a type: 10 stays 10, and 12
// becomes 1.
constexpr int bitmap_types = 11;

/// Reads what the GPU's driver would, so that the sanitizer sees any pixel that lies outside its buffer.
void check(const engine::image& image)
{
    // The pixels must have exactly the size that the format and the dimensions call for. The alpha
    // pixels must have that same size for ETC1 with alpha and be empty for every other format.
    const std::size_t size = engine::get_byte_size(image.format, image.width, image.height);
    if (!engine::is_valid_image_size(image.width, image.height) || image.pixels.size() != size ||
        image.alpha_pixels.size() != (image.format == engine::pixel_format::etc1_with_alpha ? size : 0))
        std::abort();
    for (const clib::byte_span pixels : {image.pixels, image.alpha_pixels})
    {
        // The first and the last byte are enough to show whether a span leaves its buffer. The
        // volatile variable keeps the reads from being optimised away, and empty spans are skipped
        // because they have no front or back.
        [[maybe_unused]] const volatile unsigned ends = pixels.empty() ? 0 : pixels.front() + pixels.back();
    }
}

} // namespace

std::vector<std::string> fuzz::seeds()
{
    using namespace test;
    // One small picture goes through nearly all the writers. The byte before each file is the type
    // that run reads, and the types from 0 to 10 all occur.
    const picture source = quadrants(8, 8);
    return {u8(0) + png(source),
            u8(0) + headed(file_kind::image, png(source)),
            u8(1) + tga(source, 24),
            u8(1) + hex("00000a 0000000000 00000000 0200 0200 2038 82 010203ff 00 ffffff80"),
            u8(2) + jpeg(source),
            u8(3) + pvr(source, 2),
            u8(3) + pvr(source, 3),
            u8(4) + ccz(pvr(source)),
            u8(5) + ktx(8, 8),
            u8(6) + minz(ktx(8, 8)),
            u8(7) + dds(source, 1),
            u8(8) + minz(dds(source, 5)),
            u8(9) + pkm_with_alpha(source),
            u8(10) + minz(pkm(source))};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    if (input.empty())
        return;
    const auto type = static_cast<sui::bitmap_type>(input[0] % bitmap_types);
    sui::bitmap_info info;
    if (type == sui::bitmap_type::tga)
        info.image = engine::decode_tga(input.subspan(1)); // only files on disk reach it
    else
        sui::bitmap_util::load_by_filestream(input.subspan(1), type, info);
    // A decoder that rejects its input leaves no image, which is a fine outcome. Only an image
    // that was produced has to keep the rules of check.
    if (info.image)
        check(*info.image);
}
