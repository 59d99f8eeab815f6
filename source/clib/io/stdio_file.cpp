/*
 * Opens stdio files, first unlinking a regular file that the mode would truncate.
 */
#include "clib/io/stdio_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace clib
{

stdio_file open_stdio(const char* path, const char* mode)
{
    // With 'x' an existing file must make fopen fail, so it stays.
    const bool overwrites = mode[0] == 'w' && !std::strchr(mode, 'x');
    struct stat status = {};
    // lstat does not follow links, so a symbolic link is kept.
    if (overwrites && lstat(path, &status) == 0 && S_ISREG(status.st_mode))
        unlink(path);
    return stdio_file{std::fopen(path, mode)};
}

} // namespace clib
