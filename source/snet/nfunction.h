// The description of one message. Threads: as for every `nrecord`.
#pragma once

#include "snet/nparam.h"

namespace clib::snet
{

class nfunction : public refobject, public nparam_container
{
public:
    using nrecord::unserial;
    bool serial(sostream* stream) const override;
    bool unserial(sistream* stream) override;
    bool serial(sdata_map_writer* writer) const override;

    string name;
    std::uint32_t id = 0;
    bool flag = true; ///< stored, and without meaning here

protected:
    void list_fields(field_walk& field) override;
};

} // namespace clib::snet
