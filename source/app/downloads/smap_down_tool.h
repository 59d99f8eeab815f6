// Fetches the missing images of a map through the updater. Main thread only.
#pragma once

#include "smap/file/smap_down_manager.h"
#include "update/update_events.h"

namespace smap
{

class smap_down_tool : public smap_down, public supdate::download_adapter
{
public:
    /// The updater's levels for cells in view, for item bitmaps and for the other cells.
    void set_down_level(std::int32_t first, std::int32_t second, std::int32_t idle);

    bool start_down(const name_list& files, smap_down_type type) override;
    bool file_complete(std::string_view tag, std::uint32_t per_mille, const clib::string& path, bool ok) override;

private:
    std::int32_t level_of(smap_down_type type) const;

    std::int32_t first_level_ = 30;
    std::int32_t second_level_ = 29;
    std::int32_t idle_level_ = 20;
};

/// Owns the one adapter.
class smap_down_tool_mgr
{
public:
    static smap_down_tool_mgr& get_instance();

    smap_down_tool& get_tool() const { return *tool_; }

    /// Connects the adapter with the map's download manager and with the updater's reports.
    void install();

private:
    clib::ref<smap_down_tool> tool_ = clib::make_ref<smap_down_tool>();
};

} // namespace smap
