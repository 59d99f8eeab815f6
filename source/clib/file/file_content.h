// The way to read a whole file: its bytes, mapped from disk or from the resource pack. Any thread may load one, and
// hand it to another.
#pragma once

#include "clib/file/file_util.h"
#include "clib/memory/refobject.h"

namespace clib::file_util
{

/// Copies share the mapping. The bytes stay valid and unchanged while one of them lives, even when the file is
/// replaced or removed or the pack is unregistered. A file on disk holds a descriptor for that long.
class file_content
{
public:
    /// Holds nothing.
    file_content() = default;

    /// Looks a logical name up in the write root, the read root and the pack.
    static file_content load(std::string_view name);

    /// Opens a full path, and reports its layer as `none`.
    static file_content load_path(std::string_view path);

    /// Reads a name from the pack, whatever the roots hold.
    static file_content load_from_pack(std::string_view name);

    /// Whether the file could be read; it may still be empty.
    explicit operator bool() const { return holder_ != nullptr; }

    byte_span bytes() const { return bytes_; }
    file_layer layer() const { return layer_; }

    /// Empty for an entry of the pack.
    const string& real_path() const { return real_path_; }

private:
    ref<refobject> holder_;
    byte_span bytes_;
    file_layer layer_ = file_layer::none;
    string real_path_;
};

} // namespace clib::file_util
