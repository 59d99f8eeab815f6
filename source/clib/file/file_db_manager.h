// The loaded resource packs, by name. Any thread may use it. Every change empties the size cache.
#pragma once

#include "clib/file/file_read_db.h"

namespace clib
{

class file_db_manager
{
public:
    /// The pack that is the third layer of every lookup.
    static constexpr std::string_view resource_pack_name = "d.res";

    /// Never destroyed; `dispose` releases the packs.
    static file_db_manager& get_instance();

    ref<file_read_db> find(std::string_view name) const;

    /// Takes the place of a pack of the same name. False for null and for a pack that was never loaded.
    bool add(file_read_db* pack);

    bool remove(std::string_view name);
    bool remove(const file_read_db& pack) { return remove(pack.get_name()); }
    void dispose();

private:
    mutable std::mutex mutex_;
    map<string, ref<file_read_db>> packs_;
};

} // namespace clib
