// Remembers what each layer answered for a name, so that asking again costs no system call. Any thread may use it.
#pragma once

#include "clib/file/file_util.h"
#include "clib/math/hash.h"
#include "clib/memory/map.h"

#include <atomic>
#include <mutex>

namespace clib
{

/// Each value is a size, `file_util::absent` or `not_probed`.
struct _file_cache_info
{
    static constexpr std::int64_t not_probed = -87;

    std::int64_t read_size = not_probed;
    std::int64_t write_size = not_probed;
    std::int64_t pack_size = not_probed;

    bool operator==(const _file_cache_info&) const = default;
};

class file_cache_manager
{
public:
    /// Never destroyed: files are still saved while the process ends.
    static file_cache_manager& get_instance();

    /// The size of a full path, asked of the file system.
    static std::int64_t _fsize(std::string_view path);

    /// Asks the layers in turn until one has the name. The size of a raw path comes back as the write size.
    _file_cache_info layer_sizes(std::string_view name, bool raw);

    /// `layer_sizes`, with a layer that was not asked given as absent.
    void fsize(std::string_view name, std::int64_t& read_size, std::int64_t& write_size, std::int64_t& pack_size,
               bool raw);
    void fexist(std::string_view name, bool& in_read_root, bool& in_write_root, bool& in_pack, bool raw);

    std::int64_t fsize(std::string_view name, bool raw);
    bool fexist(std::string_view name, bool raw) { return fsize(name, raw) != file_util::absent; }

    /// Forgets a text, both as a name and as a path.
    void clear_cache(std::string_view name);

    /// Forgets the name that has this digest, for callers that know only its path in the write root.
    void clear_cache(const math::md5long& digest);

    /// Forget one layer's answer for a name.
    void clear_cache_res(std::string_view name) { forget(name, &_file_cache_info::read_size); }
    void clear_cache_write(std::string_view name) { forget(name, &_file_cache_info::write_size); }
    void clear_cache_page(std::string_view name) { forget(name, &_file_cache_info::pack_size); }

    void clear_all();

    /// While this is off, nothing is remembered.
    std::atomic<bool> enabled = false;

private:
    template <class Entries, class Key, class Probe>
    _file_cache_info look_up(Entries& entries, const Key& key, Probe probe);

    void forget(std::string_view name, std::int64_t _file_cache_info::*layer);

    std::mutex mutex_;
    map<math::md5long, _file_cache_info> names_;
    map<string, _file_cache_info> paths_;

    /// Probes run unlocked. One that a change overtook may be stale, and is not stored.
    std::uint64_t change_count_ = 0;
};

} // namespace clib
