// One operation of the update server's history: a file that is new, changed or deleted. One thread at a time.
#pragma once

#include "clib/data/field_record.h"

namespace supdate
{

struct op_data : clib::field_record
{
    /// The type that deletes the local file; every other downloads it.
    static constexpr std::uint8_t deletion = 3;

    /// The form of a tagged map, which the update server sends.
    bool unserial(clib::sdata_map_reader* reader) { return unserialize(reader); }
    bool serial(clib::sdata_map_writer* writer) const;

    /// The form of plain values in a row.
    bool unserial(clib::sistream* stream);
    bool serial(clib::sostream* stream) const;

    std::uint32_t id = 0;
    std::uint8_t type = 0;
    clib::string path;
    std::uint32_t extra = 0; ///< the server's own

protected:
    void list_fields(clib::field_walk& field) override;
};

} // namespace supdate
