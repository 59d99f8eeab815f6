/*
 * Opens regular files and maps ranges of them for reading. A `gfile_map` holds the open
 * descriptor; a `gmap_region` made from it widens the range down to a page boundary, maps that,
 * and gives out the part asked for. A failure shows as a null or empty result. A mapping outlives
 * its descriptor, so loading another path leaves existing regions as they are.
 */
#include "clib/file/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace clib::file_util
{
namespace
{

std::atomic<std::uint32_t> obj_count_ = 0;

} // namespace

ref<gmap_object> gmap_object::create_gmap_object(std::string_view path)
{
    const int descriptor = open(string{path}.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); // a pipe would block
    if (descriptor < 0)
        return nullptr;
    // Owned from here on, so the destructor closes the descriptor when the check below turns the
    // file down.
    ref<gmap_object> opened = adopt(new gmap_object{descriptor});
    struct stat status = {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? opened : nullptr;
}

std::uint32_t gmap_object::get_count()
{
    return obj_count_;
}

gmap_object::gmap_object(int descriptor) : descriptor_(descriptor)
{
    ++obj_count_;
}

gmap_object::~gmap_object()
{
    close(descriptor_);
    --obj_count_;
}

std::uint64_t gmap_object::get_file_size() const
{
    struct stat status = {};
    return fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

bool gfile_map::load(const char* path)
{
    if (path)
        path_ = path;
    // A given path replaces the open file even when opening fails; then no file is open.
    if (path || !descriptor_)
        descriptor_ = gmap_object::create_gmap_object(path_);
    return descriptor_ != nullptr;
}

std::size_t gfile_map::get_page_size()
{
    // `sysconf` gives -1 on failure, which the minimum covers too.
    static const std::size_t size = std::max(sysconf(_SC_PAGESIZE), 65536L);
    return size;
}

// With 64 KiB pages, offset 70000 and length 100 give a mapping that starts at 65536 and is 4564
// bytes long. `size_` uses `start_offset_`, which must therefore stay declared before it.
gmap_region::gmap_region(gfile_map* file, std::uint64_t offset, std::size_t length)
    : file_(file),
      data_offset_(offset),
      start_offset_(offset - offset % gfile_map::get_page_size()),
      size_(offset - start_offset_ + length)
{
    // Touching a mapped byte beyond the file's end would kill the process.
    const std::uint64_t file_size = file ? file->get_file_size() : 0;
    // Subtracting, not adding, keeps a huge length from wrapping round. Whatever passes has an
    // open file, so `get_object` isn't null below.
    if (length == 0 || offset > file_size || length > file_size - offset)
        return;
    void* address = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file->get_object()->get_descriptor(),
                         static_cast<off_t>(start_offset_));
    if (address != MAP_FAILED)
        address_ = static_cast<std::uint8_t*>(address);
}

gmap_region::~gmap_region()
{
    if (address_)
        munmap(address_, size_);
}

byte_span gmap_region::bytes() const
{
    return address_ ? byte_span{address_, size_}.subspan(data_offset_ - start_offset_) : byte_span{};
}

const std::uint8_t* gmap_region::get_data(std::size_t position) const
{
    return address_ && position <= bytes().size() ? bytes().data() + position : nullptr;
}

} // namespace clib::file_util
