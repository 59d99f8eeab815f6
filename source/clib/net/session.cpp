#include "clib/net/session.h"

#include "clib/data/sio_data.h"

#include <algorithm>

namespace clib
{

ref<npackage> session::create_message(std::uint32_t id)
{
    const ref<npackage_header> header = create_package_header();
    header->set_id(id);
    ref<npackage> package = create_package();
    package->set_header(header.get());
    return package;
}

bool session::send_values(std::uint32_t id, std::initializer_list<sio_data> values)
{
    const ref<npackage> package = create_message(id);
    const auto write = [&](const sio_data& value) { return value.serializ(package.get()); };
    return std::ranges::all_of(values, write) && send(package.get());
}

} // namespace clib
