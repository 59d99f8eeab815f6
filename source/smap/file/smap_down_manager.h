// The link between the map's download queues and whatever fetches files for them. Main thread only.
#pragma once

#include "clib/memory/containers.h"
#include "clib/memory/refobject.h"

namespace smap
{

using name_list = clib::list<clib::string>;

/// Which queue a request comes from.
enum class smap_down_type : std::int32_t
{
    idle = 1,   ///< a cell that is out of view
    second = 2, ///< an item bitmap
    first = 3,  ///< a cell in view
};

/// A downloader. The application installs one.
class smap_down : public clib::refobject
{
public:
    /// False when nothing was started.
    virtual bool start_down(const name_list& files, smap_down_type type) = 0;

protected:
    /// Reports a file as arrived or failed, with the share of its request that is over.
    static void complete(std::string_view file, std::uint32_t per_mille);
};

class smap_down_manager
{
public:
    static smap_down_manager& get_instance();

    /// Null uninstalls the downloader.
    void set_down(smap_down* downloader) { downloader_ = downloader; }

    /// False when the request was dropped, as it is without a downloader.
    bool start_down(const name_list& files, smap_down_type type);

    /// At 1000 per mille, ends the oldest request that has the file, in whatever case the name is spelt.
    void complete(std::string_view file, std::uint32_t per_mille);

    /// Uninstalls the downloader and forgets the requests.
    void dispose();

private:
    struct smap_down_data
    {
        smap_down_type type;
        name_list files;
    };

    smap_down_manager() = default;

    clib::ref<smap_down> downloader_;
    clib::list<smap_down_data> pending_;
};

} // namespace smap
