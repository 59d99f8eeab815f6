// A resource pack, read through pages that are mapped on first use. Any number of threads may read it, but not while
// it is being loaded or disposed. Most code wants clib/file/file_content.h instead.
#pragma once

#include "clib/file/mapped_file.h"
#include "clib/file/pack_format.h"
#include "clib/memory/map.h"

#include <mutex>

namespace clib
{

class file_chunk_wrap;

/// One page of a pack's file.
class file_page : public refobject
{
public:
    file_page(file_util::gfile_map* file, std::size_t index, std::size_t length);

    /// Maps the page if it isn't yet. Null when that fails, and beyond the page's end.
    const std::uint8_t* get_data(std::size_t position);
    std::size_t get_page_index() const { return index_; }

private:
    const ref<file_util::gfile_map> file_;
    const std::size_t index_;
    const std::size_t length_;
    std::mutex mutex_;
    ref<file_util::gmap_region> region_;
};

class file_read_db : public refobject
{
public:
    static ref<file_read_db> create() { return make_ref<file_read_db>(); }

    /// Opens a logical name of the write or read root. Entries that don't lie in the file are left out.
    bool load(std::string_view name);
    void dispose();

    const string& get_name() const { return name_; }

    std::uint32_t file_count() const { return static_cast<std::uint32_t>(header_.entry_count); }

    /// A handle for reading an entry, which keeps the pack alive; null when there is no such entry.
    ref<file_chunk_wrap> get_chunk_wrap(std::string_view name);
    ref<file_chunk_wrap> get_chunk_wrap(const math::md5long& key);

    bool get_file_des(std::string_view name, file_des& entry) const;
    bool get_file_des(const math::md5long& key, file_des& entry) const;
    bool exists(std::string_view name) const { return exists(math::name_digest(name)); }
    bool exists(const math::md5long& key) const { return entries_.contains(key); }

    /// A new mapping of any range of the file; null when it can't be mapped.
    ref<file_util::gmap_region> get_map_region(std::uint64_t offset, std::size_t length) const;

    /// Null beyond the last page. The pack keeps each page that it has handed out, until `remove_page`.
    ref<file_page> get_page(std::size_t index);
    void remove_page(const file_page& page);

private:
    bool read_header();
    bool read_table();
    bool holds(std::uint64_t offset, std::uint64_t size) const;

    string name_;
    ref<file_util::gfile_map> file_;
    std::uint64_t file_size_ = 0;
    file_db_header header_;
    map<math::md5long, file_des> entries_;
    std::mutex pages_mutex_;
    vector<ref<file_page>> pages_;
};

} // namespace clib
