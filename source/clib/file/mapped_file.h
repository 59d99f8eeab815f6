// Read-only mappings of files, by full path. Once made, they may be read and released on any thread.
#pragma once

#include "clib/io/bytes.h"
#include "clib/memory/refobject.h"

namespace clib::file_util
{

/// An open descriptor of a regular file.
class gmap_object : public refobject
{
public:
    /// Null when the path can't be opened or is no regular file.
    static ref<gmap_object> create_gmap_object(std::string_view path);
    static void release_gmap_object(ref<gmap_object>& descriptor) { descriptor.reset(); }

    /// How many are alive in the process.
    static std::uint32_t get_count();

    gmap_object(const gmap_object&) = delete;
    gmap_object& operator=(const gmap_object&) = delete;
    ~gmap_object() override;

    int get_descriptor() const { return descriptor_; }

    /// The file's size at this moment.
    std::uint64_t get_file_size() const;

private:
    explicit gmap_object(int descriptor);

    const int descriptor_;
};

/// A file that regions can be mapped from.
class gfile_map : public refobject
{
public:
    explicit gfile_map(std::string_view path) : path_(path) {}

    /// Opens `path` in place of the present file; for null, opens the stored path unless it is open already.
    bool load(const char* path = nullptr);

    const string& get_file_path() const { return path_; }
    const gmap_object* get_object() const { return descriptor_.get(); }

    /// 0 while no file is open.
    std::uint64_t get_file_size() const { return descriptor_ ? descriptor_->get_file_size() : 0; }

    /// What mappings are aligned to: the system's page size, but at least 64 KiB.
    static std::size_t get_page_size();

private:
    string path_;
    ref<gmap_object> descriptor_;
};

/// One range of a file. A range that is empty or does not lie wholly in the file maps nothing.
class gmap_region : public refobject
{
public:
    gmap_region(gfile_map* file, std::uint64_t offset, std::size_t length);
    gmap_region(const gmap_region&) = delete;
    gmap_region& operator=(const gmap_region&) = delete;
    ~gmap_region() override;

    /// The range asked for; empty when nothing is mapped.
    byte_span bytes() const;

    /// The address of a byte of the range, or of its end; else null.
    const std::uint8_t* get_data(std::size_t position = 0) const;

    /// The mapping itself starts at the page boundary before the range.
    const std::uint8_t* get_address() const { return address_; }
    std::uint64_t get_start_offset() const { return start_offset_; }
    std::uint64_t get_data_offset() const { return data_offset_; }
    std::size_t get_size() const { return size_; }

    /// The mapping is read-only, so there is nothing to write back.
    static int flush() { return 0; }

private:
    const ref<gfile_map> file_;
    const std::uint64_t data_offset_;
    const std::uint64_t start_offset_;
    const std::size_t size_;
    std::uint8_t* address_ = nullptr;
};

} // namespace clib::file_util
