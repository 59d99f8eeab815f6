// Streams over files of the write root or the read root, opened by logical name; they don't see the resource pack.
// Each is used by one thread at a time. To read a whole file from any layer, use clib/file/file_content.h.
#pragma once

#include "clib/io/memory_stream.h"
#include "clib/io/stdio_file.h"

namespace clib
{

class sifstream : public sistream
{
public:
    virtual bool open(std::string_view name);
    virtual bool close();

    /// Whether an `open` has ever succeeded; `close` does not change it.
    bool is_open() const { return opened_; }

    std::size_t avaible() const override { return size_ - position_; }
    bool read_bytes(void* target, std::size_t size) override;
    const std::uint8_t* get_bytes(std::size_t) override { return nullptr; }
    std::size_t get_current_offset() const override { return position_; }
    bool skip_point(std::size_t size) override { return skip_point(position_, size); }
    bool skip_point(std::size_t offset, std::size_t size) override;

protected:
    bool opened_ = false;

private:
    stdio_file file_;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
};

class sifmap_stream : public sifstream
{
};

/// Copies the whole file into memory when it opens it.
class sifmem_stream : public sifstream
{
public:
    bool open(std::string_view name) override;
    bool close() override;

    byte_span unread() const { return content_.unread(); }

    std::size_t avaible() const override { return content_.avaible(); }
    bool read_bytes(void* target, std::size_t size) override { return content_.read_bytes(target, size); }
    const std::uint8_t* get_bytes(std::size_t size) override { return content_.get_bytes(size); }
    const std::uint8_t* get_data() const override { return content_.get_data(); }
    const std::uint8_t* get_current_point() const override { return content_.get_current_point(); }
    std::size_t get_current_offset() const override { return content_.get_current_offset(); }
    bool skip_point(std::size_t size) override { return content_.skip_point(size); }
    bool skip_point(std::size_t offset, std::size_t size) override { return content_.skip_point(offset, size); }

private:
    simem_stream content_;
};

/// Writes over a file that already exists, where it lies.
class sofstream : public sostream
{
public:
    ~sofstream() override { close(); }

    bool open(std::string_view name);
    void close();
    bool is_open() const { return file_ != nullptr; }

    /// The result of fflush; 0 when no file is open.
    int flush();

    bool write_bytes(const void* source, std::size_t size) override;

private:
    stdio_file file_;
    string name_;
};

} // namespace clib
