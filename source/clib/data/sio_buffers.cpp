#include "clib/data/sio_buffers.h"

namespace clib
{

bool sio_string::reset(const char* text, std::size_t size)
{
    if (!text)
        return false;
    text_ = size == 0 ? std::string_view{text} : std::string_view{text, size};
    return true;
}

bool sio_bytearray::reset(byte_span bytes)
{
    bytes_ = byte_vector(bytes.begin(), bytes.end());
    return true;
}

} // namespace clib
