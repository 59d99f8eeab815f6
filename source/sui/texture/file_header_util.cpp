/*
 * Judges a file by the header at its start, which must parse, carry the expected type and state a
 * total equal to the size on disk. The public check opens, measures and reads the file, then
 * leaves the verdict to the header test. Failing that test leads to deletion, but only for a path
 * under the write, resource or temp root.
 */
#include "sui/texture/file_header_util.h"

#include "clib/file/file_util.h"
#include "clib/io/stdio_file.h"
#include "clib/log/log.h"

#include <sys/stat.h>

#include <algorithm>
#include <cinttypes>

namespace sui
{
namespace
{

namespace files = clib::file_util;

bool lies_in_roots(std::string_view path)
{
    // A root that comes back empty has to be skipped below, since every path starts with an empty
    // string.
    const std::array roots{files::get_write_path(""), files::get_res_path(""), files::get_temp_path("")};
    return std::ranges::any_of(
        roots, [&](const clib::string& root)
        { return !root.empty() && path.starts_with(root) && !files::climbs_out(path.substr(root.size())); });
}

bool is_sound(clib::byte_span start, std::int64_t size, files::file_type& expected, const char* path)
{
    files::file_header header;
    if (!header.unserial(start))
        return false;

    // Filled in before the size test, so the caller may learn the type even when the result is
    // false.
    if (expected == files::file_type::any)
        expected = header.type;
    if (header.type != expected)
    {
        clib::log::print_error("[file_header_util]: error check_and_remove file_type:%d header_type:%d, path: %s \n",
                               static_cast<int>(expected), static_cast<int>(header.type), path);
        return false;
    }

    // A header of 16 bytes with a body of 100 needs a file of exactly 116: a cut file fails, and
    // so does one with bytes left over.
    const std::int64_t stated = std::int64_t{header.header_size} + header.body_size;
    if (stated != size)
        clib::log::print_error("[file_header_util]:error check_and_remove file_size:%" PRId64
                               " header_file_size:%" PRId64 " path: %s \n",
                               size, stated, path);
    return stated == size;
}

} // namespace

bool file_header_util::check_and_remove(std::string_view path, files::file_type* expected, std::int64_t* size)
{
    const clib::string name{path};
    const clib::stdio_file file = clib::open_stdio(name.c_str(), "rb");
    // Leaving here deletes nothing and doesn't write `*size`.
    struct stat status = {};
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (size)
        *size = status.st_size;

    std::array<std::uint8_t, files::file_header::stored_size> start{};
    // Only the bytes really read are passed on, so the zeros that pad the buffer of a short file
    // are not taken for header data.
    if (is_sound(std::span{start}.first(files::read_data(start, file.get())), status.st_size, *expected, name.c_str()))
        return true;
    if (lies_in_roots(path))
        files::fremove(path, true);
    return false;
}

} // namespace sui
