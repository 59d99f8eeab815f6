// LZMA files and blocks of memory: a 13-byte header with the properties and the unpacked size, then the stream.
// Every call has a coder of its own, so any thread may make one, and decoding never pays for an encoder.
#pragma once

#include "clib/io/bytes.h"

/// Each operation gives 0 for success, an error code of the LZMA SDK, or one of the two codes below.
class LzmaCompress
{
public:
    /// A null or short argument, a file that can't be opened, a size beyond what may be unpacked, or a header whose
    /// properties no decoder takes.
    static constexpr int refused = -1;
    static constexpr int out_of_memory = -2;

    static bool CheckEnviroment() { return true; }

    /// Both take full paths and stream through small buffers. Decoding accepts an unknown size with an end mark.
    static int LzmaFileEncode(const char* source_path, const char* target_path);
    static int LzmaFileDecode(const char* source_path, const char* target_path);

    /// Fails for data that does not shrink.
    static int LzmaMemEncode(clib::byte_span data, clib::byte_vector& output);

    /// Succeeds only when exactly the declared size comes out.
    static int LzmaMemDecode(clib::byte_span source, clib::byte_vector& output);
};
