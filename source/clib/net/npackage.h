// What crosses a connection: an 8-byte header and a body. A packet is used by one thread at a time.
#pragma once

#include "clib/io/memory_stream.h"
#include "clib/memory/refobject.h"

namespace clib
{

/// The message id and the length of the whole packet. Here `serial` reads and `unserial` writes.
class npackage_header : public refobject
{
public:
    virtual std::uint32_t get_header_size() const;

    virtual bool serial(sistream* stream);
    virtual bool unserial(sostream* stream) const;

    /// False for a buffer that is shorter than the header.
    virtual bool serial(byte_span buffer);
    virtual bool unserial(std::span<std::uint8_t> buffer) const;

    std::uint32_t get_id() const { return id_; }
    void set_id(std::uint32_t id) { id_ = id; }

    /// Header included.
    std::uint32_t get_length() const { return length_; }
    void set_length(std::uint32_t length) { length_ = length; }

private:
    std::uint32_t id_ = 0;
    std::uint32_t length_ = 0;
};

/// The stream is the body. The header's length follows every write.
class npackage : public smem_stream, public refobject
{
public:
    /// The longest packet that is sent or accepted, header included.
    static constexpr std::uint32_t max_length = 819200;

    using smem_stream::smem_stream;

    bool write_bytes(const void* data, std::size_t size) override;

    npackage_header* get_header() const { return header_.get(); }
    void set_header(npackage_header* header);

    /// The header's id; 0 without a header.
    std::uint32_t get_id() const { return header_ ? header_->get_id() : 0; }

private:
    void update_length();

    ref<npackage_header> header_;
};

} // namespace clib
