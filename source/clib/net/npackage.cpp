#include "clib/net/npackage.h"

#include "clib/io/byte_reader.h"

#include <cstring>

namespace clib
{

std::uint32_t npackage_header::get_header_size() const
{
    return sizeof id_ + sizeof length_;
}

bool npackage_header::serial(sistream* stream)
{
    return stream && stream->read_uint(id_) && stream->read_uint(length_);
}

bool npackage_header::unserial(sostream* stream) const
{
    return stream && stream->write_uint(id_) && stream->write_uint(length_);
}

bool npackage_header::serial(byte_span buffer)
{
    if (buffer.size() < get_header_size())
        return false;
    byte_reader reader{buffer};
    id_ = reader.read<std::uint32_t>();
    length_ = reader.read<std::uint32_t>();
    return true;
}

bool npackage_header::unserial(std::span<std::uint8_t> buffer) const
{
    if (buffer.size() < get_header_size())
        return false;
    const std::array fields{id_, length_}; // little-endian, as the streams assert
    std::memcpy(buffer.data(), fields.data(), sizeof fields);
    return true;
}

bool npackage::write_bytes(const void* data, std::size_t size)
{
    const bool ok = smem_stream::write_bytes(data, size);
    update_length();
    return ok;
}

void npackage::set_header(npackage_header* header)
{
    header_ = header;
    update_length();
}

void npackage::update_length()
{
    constexpr std::size_t largest = std::numeric_limits<std::uint32_t>::max();
    if (header_)
        header_->set_length(
            static_cast<std::uint32_t>(std::min(header_->get_header_size() + written().size(), largest)));
}

} // namespace clib
