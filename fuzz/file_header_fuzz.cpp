// The common header and the unscrambling of a wrapped file.
#include "clib/file/file_header.h"
#include "clib/math/hash.h"
#include "fuzz_target.h"
#include "support/formats/files.h"

std::vector<std::string> fuzz::seeds()
{
    return {test::headed(test::file_kind::script, "return 1"),
            test::headed_scrambled(test::file_kind::script, "return 'a longer script'")};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    const clib::file_util::file_body body{input, clib::file_util::file_type::script};
    // The checksum makes the whole body be read, so a span that reaches outside its buffer shows
    // up.
    clib::math::crc(body.bytes());
    // Unwrapping may drop a header but must never add bytes.
    if (body.bytes().size() > input.size())
        std::abort();
}
