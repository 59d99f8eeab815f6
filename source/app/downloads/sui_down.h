// Fetches missing UI libraries through the updater. Main thread only.
#pragma once

#include "sui/widget/sdown_manager.h"
#include "update/update_events.h"

namespace sui
{

class sui_down : public sdown, public supdate::download_adapter
{
public:
    void start_down(std::string_view path) override;

    bool file_complete(std::string_view tag, std::uint32_t per_mille, const clib::string& path, bool ok) override;
    bool file_process(std::string_view tag, const clib::string& path, std::uint32_t total,
                      std::uint32_t received) override;

private:
    /// HTTP reports a path in lower case: this gives the path as it was asked for.
    const clib::string& requested(const clib::string& reported) const;

    clib::vector<clib::string> started_;
};

/// Owns the one adapter.
class sui_down_manager
{
public:
    static sui_down_manager& get_instance();

    /// Connects the adapter with the UI's download manager and with the updater's reports.
    void install();

private:
    clib::ref<sui_down> tool_ = clib::make_ref<sui_down>();
};

} // namespace sui
