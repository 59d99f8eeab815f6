// A standard I/O stream that closes itself. It is used by one thread at a time.
#pragma once

#include <cstdio>
#include <memory>

namespace clib
{

struct stdio_closer
{
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

using stdio_file = std::unique_ptr<std::FILE, stdio_closer>;

/// Opens a full path as fopen does, except that a file to be overwritten is replaced by a new one: cutting the old one
/// short would crash whoever has it mapped.
stdio_file open_stdio(const char* path, const char* mode);

} // namespace clib
