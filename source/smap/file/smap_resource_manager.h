// The reader of map files. Main thread only.
#pragma once

#include "smap/file/smap_resource.h"

#include <memory>

namespace smap
{

class smap_resource_manager
{
public:
    /// A few bytes can ask for gigabytes. These allow the largest map with cells of 32 pixels, and tiles of 32 by 16.
    static constexpr std::int64_t max_cells = 1 << 22;
    static constexpr std::int64_t max_logic_cells = 1 << 26;

    /// Null when the file is missing, damaged or too large for memory. A file on disk with a bad header is deleted.
    static std::unique_ptr<smap_resource> load(std::string_view path);

    /// The same for a file's bytes, from the first of its header.
    static std::unique_ptr<smap_resource> parse(clib::byte_span file);
};

} // namespace smap
