/*
 * Answers which layer has a name and how large it is there, from two maps under one mutex: names
 * by digest, raw paths by text. A lookup copies what is known, lets a probe fill the gaps without
 * the lock, and stores the result if nothing was cleared meanwhile. Changes on disk are not
 * noticed here, so whoever changes a file must clear its entry afterwards.
 */
#include "clib/file/file_cache.h"

#include "clib/file/file_db_manager.h"

#include <sys/stat.h>

#include <algorithm>

namespace clib
{
namespace
{

using file_util::absent;
constexpr std::int64_t not_probed = _file_cache_info::not_probed;

std::int64_t size_in_pack(const math::md5long& key)
{
    const ref<file_read_db> pack = file_db_manager::get_instance().find(file_db_manager::resource_pack_name);
    file_des entry;
    // No pack and no entry both give absent, and that answer is remembered like any other until it
    // is cleared.
    return pack && pack->get_file_des(key, entry) ? static_cast<std::int64_t>(entry.size) : absent;
}

void probe_layers(std::string_view name, const math::md5long& key, _file_cache_info& info)
{
    // Each layer is asked only if its size is unknown and the one before it lacks the name. For a
    // new entry, a write size of 120 ends the search and leaves the other two at not_probed.
    if (info.write_size == not_probed)
        info.write_size = file_cache_manager::_fsize(file_util::get_write_path(name));
    if (info.write_size == absent && info.read_size == not_probed)
        info.read_size =
            file_util::climbs_out(name) ? absent : file_cache_manager::_fsize(file_util::get_res_path(name));
    if (info.read_size == absent && info.pack_size == not_probed)
        info.pack_size = size_in_pack(key);
}

} // namespace

file_cache_manager& file_cache_manager::get_instance()
{
    static auto& instance = *new file_cache_manager;
    return instance;
}

std::int64_t file_cache_manager::_fsize(std::string_view path)
{
    struct stat status = {};
    // The copy supplies the terminating zero that a string_view need not have. Every failure of
    // stat counts as absent.
    return stat(string{path}.c_str(), &status) == 0 ? status.st_size : absent;
}

template <class Entries, class Key, class Probe>
_file_cache_info file_cache_manager::look_up(Entries& entries, const Key& key, Probe probe)
{
    _file_cache_info known;
    std::unique_lock lock{mutex_};
    if (const auto found = entries.find(key); enabled && found != entries.end())
        known = found->second;
    // Read under the same lock as the entry. If it is 7 here and a clear makes it 8 during the
    // probe, the caller still gets the result, but the map does not.
    const std::uint64_t changes_before = change_count_;
    lock.unlock();

    _file_cache_info info = known;
    probe(info);
    // A probe that learned nothing new skips the second lock.
    if (enabled && info != known)
    {
        lock.lock();
        if (change_count_ == changes_before)
            entries.insert_or_assign(typename Entries::key_type{key}, info);
    }
    return info;
}

_file_cache_info file_cache_manager::layer_sizes(std::string_view name, bool raw)
{
    if (raw)
    {
        return look_up(paths_, name,
                       [&](_file_cache_info& info)
                       {
                           if (info.write_size == not_probed)
                               info.write_size = _fsize(name);
                       });
    }
    const math::md5long key = math::name_digest(name);
    return look_up(names_, key, [&](_file_cache_info& info) { probe_layers(name, key, info); });
}

void file_cache_manager::fsize(std::string_view name, std::int64_t& read_size, std::int64_t& write_size,
                               std::int64_t& pack_size, bool raw)
{
    const _file_cache_info info = layer_sizes(name, raw);
    // Relies on absent being greater than not_probed, -87, so that max turns an unasked layer into
    // an absent one.
    read_size = std::max(info.read_size, absent);
    write_size = std::max(info.write_size, absent);
    pack_size = std::max(info.pack_size, absent);
}

void file_cache_manager::fexist(std::string_view name, bool& in_read_root, bool& in_write_root, bool& in_pack, bool raw)
{
    const _file_cache_info info = layer_sizes(name, raw);
    // False also covers a layer that was not asked, as when the write root already had the name.
    in_read_root = info.read_size >= 0;
    in_write_root = info.write_size >= 0;
    in_pack = info.pack_size >= 0;
}

std::int64_t file_cache_manager::fsize(std::string_view name, bool raw)
{
    const _file_cache_info info = layer_sizes(name, raw);
    // Same order as the search. An empty file has size 0 and still counts as found.
    for (const std::int64_t size : {info.write_size, info.read_size, info.pack_size})
    {
        if (size >= 0)
            return size;
    }
    return absent;
}

void file_cache_manager::clear_cache(std::string_view name)
{
    const math::md5long key = math::name_digest(name);
    const std::scoped_lock lock{mutex_};
    // Counted even when there is nothing to erase, because a probe for this name may be running
    // with the old answer.
    ++change_count_;
    names_.erase(key);
    paths_.erase(name);
}

void file_cache_manager::clear_cache(const math::md5long& digest)
{
    const std::scoped_lock lock{mutex_};
    ++change_count_;
    names_.erase(digest);
}

void file_cache_manager::clear_all()
{
    const std::scoped_lock lock{mutex_};
    ++change_count_;
    names_.clear();
    paths_.clear();
}

void file_cache_manager::forget(std::string_view name, std::int64_t _file_cache_info::*layer)
{
    const std::scoped_lock lock{mutex_};
    ++change_count_;
    // The other layers keep their sizes, so the next lookup asks again only where needed. Entries
    // for raw paths are left alone.
    if (const auto found = names_.find(math::name_digest(name)); found != names_.end())
        found->second.*layer = not_probed;
}

} // namespace clib
