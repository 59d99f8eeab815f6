// Reading one entry of a resource pack. Any thread may use a handle.
#pragma once

#include "clib/file/file_read_db.h"

namespace clib
{

/// Reads an entry page by page, and holds the pages that it has read.
class file_chunk
{
public:
    file_chunk(file_read_db& pack, const file_des& entry) : pack_(pack), entry_(entry) {}

    file_page* get_page(std::size_t index);
    const std::uint8_t* get_data_ref(std::uint64_t offset, std::size_t length, std::size_t& usable);
    std::size_t get_data(std::uint64_t offset, std::span<std::uint8_t> buffer);
    void dispose();

private:
    file_read_db& pack_;
    const file_des& entry_;
    std::mutex mutex_;
    vector<ref<file_page>> pages_;
};

/// The handle of an entry. Addresses that it gave stay valid for as long as it lives.
class file_chunk_wrap : public refobject
{
public:
    file_chunk_wrap(file_read_db& pack, const file_des& entry) : pack_(&pack), entry_(entry) {}

    const file_des& get_file_des() const { return entry_; }
    void set_file_des(const file_des& entry) { entry_ = entry; }
    std::size_t get_file_size() const { return entry_.size; }

    /// The address of the entry's byte `offset`, or null. `usable` gets how much of `length` lies there in one piece,
    /// within the page and within the entry.
    const std::uint8_t* get_data_ref(std::uint64_t offset, std::size_t length, std::size_t& usable)
    {
        return prepare_chunk().get_data_ref(offset, length, usable);
    }

    /// Copies from `offset` until the buffer is full or the entry ends, and gives the count.
    std::size_t get_data(std::uint64_t offset, std::span<std::uint8_t> buffer)
    {
        return prepare_chunk().get_data(offset, buffer);
    }

    /// Whether the entry, or a range of it, ends before the end of the page that it starts in.
    bool in_one_page() const { return in_one_page(0, entry_.size); }
    bool in_one_page(std::uint64_t offset, std::uint64_t length) const;

    file_chunk& prepare_chunk() { return chunk_; }

private:
    const ref<file_read_db> pack_;
    file_des entry_;
    file_chunk chunk_{*pack_, entry_};
};

} // namespace clib
