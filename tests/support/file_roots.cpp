/*
 * Points the global paths of clib::file_util at a temporary folder and fills it with files.
 * store() and pack() write through ship(), which clears the cache for the path after writing,
 * because the constructor turns caching on.
 */
#include "support/file_roots.h"

#include "clib/file/file_cache.h"
#include "clib/file/file_db_manager.h"

namespace test
{

file_roots::file_roots()
{
    clib::file_cache_manager::get_instance().enabled = true;
    clib::file_util::set_read_path(path().c_str());
    clib::file_util::set_write_path(path("Documents/").c_str());
    clib::file_util::set_temp_path(path("tmp/").c_str());
}

file_roots::~file_roots()
{
    // Runs before the destructor of temp_folder, so the packs are disposed of first.
    clib::file_db_manager::get_instance().dispose();
}

std::string file_roots::ship(std::string_view name, std::string_view content) const
{
    std::string file = write(name, content);
    clib::file_util::clear_cache(file, true);
    return file;
}

std::string file_roots::store(std::string_view name, std::string_view content) const
{
    return ship("Documents/" + hashed_name(name), content);
}

void file_roots::pack(const named_files& entries) const
{
    constexpr std::string_view name = clib::file_db_manager::resource_pack_name;
    std::filesystem::remove(path(name)); // an earlier pack may still be mapped
    ship(name, resource_pack(entries));
    const auto loaded = clib::file_read_db::create();
    // Throws, so that a test does not go on without its pack.
    if (!loaded->load(name) || !clib::file_db_manager::get_instance().add(loaded.get()))
        throw std::runtime_error{"the resource pack does not load"};
}

} // namespace test
