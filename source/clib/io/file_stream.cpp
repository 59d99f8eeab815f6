/*
 * Opens files by logical name and serves them in three ways. sifstream reads through a stdio
 * handle and tracks its own position against the size found at open. sifmem_stream loads the
 * content once and hands all later reads to a memory stream. sofstream writes through a stdio
 * handle and clears the cache for its name at open and at flush. Each open closes the previous
 * file first.
 */
#include "clib/io/file_stream.h"

#include "clib/file/file_content.h"

namespace clib
{

bool sifstream::open(std::string_view name)
{
    close();
    const file_util::file_location found = file_util::locate(name);
    if (found.real_path.empty())
        return false;
    file_ = open_stdio(found.real_path.c_str(), "rb");
    if (!file_)
        return false;
    // Set only once the file is open, so a failed open leaves avaible() at 0.
    size_ = found.size;
    opened_ = true;
    return true;
}

bool sifstream::close()
{
    file_.reset();
    // With both at 0, avaible() is 0 and read_bytes refuses before it would hand a null handle to
    // fread.
    size_ = position_ = 0;
    return true;
}

bool sifstream::read_bytes(void* target, std::size_t size)
{
    if (!target || size == 0 || size > avaible() || std::fread(target, size, 1, file_.get()) != 1)
        return false;
    position_ += size;
    return true;
}

bool sifstream::skip_point(std::size_t offset, std::size_t size)
{
    // The offset is checked first so that the subtraction cannot wrap: with a size of 100, offset
    // 90 and size 20 fail because 20 > 10.
    if (!file_ || offset > size_ || size > size_ - offset ||
        fseeko(file_.get(), static_cast<off_t>(offset + size), SEEK_SET) != 0)
        return false;
    position_ = offset + size;
    return true;
}

bool sifmem_stream::open(std::string_view name)
{
    close();
    const auto file = file_util::file_content::load(name);
    if (!file || file.layer() == file_util::file_layer::pack)
        return false;
    opened_ = true;
    // The copy is needed because `file` ends with this call.
    return content_.reset(file.bytes(), true);
}

bool sifmem_stream::close()
{
    content_.clear();
    return true;
}

bool sofstream::open(std::string_view name)
{
    close();
    const string path = file_util::locate(name).real_path;
    if (path.empty())
        return false;
    file_ = open_stdio(path.c_str(), "wb");
    // Must follow close(), whose flush still clears the cache under the old name.
    name_ = name;
    // Done even when the open failed, since open_stdio may already have removed the old file.
    file_util::clear_cache(name_, false);
    return is_open();
}

void sofstream::close()
{
    // Needs the handle, so it comes before the reset.
    flush();
    file_.reset();
}

int sofstream::flush()
{
    if (!file_)
        return 0;
    const int result = std::fflush(file_.get());
    file_util::clear_cache(name_, false);
    return result;
}

bool sofstream::write_bytes(const void* source, std::size_t size)
{
    return file_ && (size == 0 || (source && std::fwrite(source, size, 1, file_.get()) == 1));
}

} // namespace clib
