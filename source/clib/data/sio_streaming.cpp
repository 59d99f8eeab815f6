/*
 * Makes nested containers decode into lazy readers by overriding the base class's hooks; the
 * getters recover the reader by a checked cast, which gives null for a container of another class.
 */
#include "clib/data/sio_streaming.h"

namespace clib
{

sdata_map_reader* sio_data_buf::get_map_reader() const
{
    return dynamic_cast<sdata_map_reader*>(get_map());
}

sio_list_reader* sio_data_buf::get_list_reader() const
{
    return dynamic_cast<sio_list_reader*>(get_list());
}

ref<sdata_map> sio_data_buf::unserializ_map(sistream& stream)
{
    return decode_container<sdata_map_reader>(stream);
}

ref<sio_list> sio_data_buf::unserializ_list(sistream& stream)
{
    return decode_container<sio_list_reader>(stream);
}

} // namespace clib
