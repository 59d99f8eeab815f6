#include "clib/data/sio_body.h"

namespace clib
{

bool sio_body_reader::open(sistream* source)
{
    entries_left_ = 0;
    entries_.reset(byte_span{});

    sio_data size_value;
    sio_data count_value;
    if (!size_value.unserializ(source) || !count_value.unserializ(source))
        return false;
    const auto size = size_value.as<std::uint32_t>();
    if (size > source->avaible())
        return false;

    if (const std::uint8_t* in_place = source->get_bytes(size))
        entries_.reset({in_place, size});
    else if (size != 0 && !(entries_.reset(size) && source->read_bytes(entries_.owned_bytes().data(), size)))
        return false;
    entries_left_ = count_value.as<std::uint32_t>();
    return true;
}

bool sio_body_reader::next(sio_data& first, sio_data* second)
{
    if (entries_left_ == 0)
        return false;
    --entries_left_;
    return first.unserializ(&entries_) && (!second || second->unserializ(&entries_));
}

bool sio_body_writer::add(const sio_data& first, const sio_data* second)
{
    const std::size_t size_before = entries_.get_data_size();
    if (!first.serializ(&entries_) || (second && !second->serializ(&entries_)))
    {
        entries_.truncate(size_before);
        return false;
    }
    ++count_;
    return true;
}

bool sio_body_writer::write_to(sostream* target) const
{
    const std::size_t size = entries_.get_data_size();
    return std::in_range<std::uint32_t>(size) &&
           sio_data::serializ_ex(target, SIO_UINT, static_cast<std::uint32_t>(size)) &&
           sio_data::serializ_ex(target, SIO_UINT, count_) && target->write_span(entries_.written());
}

} // namespace clib
