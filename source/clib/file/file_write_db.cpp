/*
 * Gathers whole files in memory and lays them out as one pack: header, table, then contents, the
 * last two in the order of adding. `add` does the reading, so a later change on disk doesn't reach
 * the pack. `save` settles the sizes and offsets before it writes the header, which holds them.
 */
#include "clib/file/file_write_db.h"

#include "clib/file/file_content.h"
#include "clib/io/memory_stream.h"

#include <algorithm>

namespace clib
{

bool file_write_db::add(std::string_view name)
{
    if (is_exist(name))
        return false;
    // The base path only serves to find the file; the entry keeps the bare name, which `save`
    // hashes into its key.
    const auto file = file_util::file_content::load_path(string{base_path_}.append(name));
    if (!file)
        return false;
    files_.push_back({string{name}, {file.bytes().begin(), file.bytes().end()}});
    return true;
}

bool file_write_db::is_exist(std::string_view name) const
{
    return std::ranges::any_of(files_, [&](const file_write_db_file& file) { return file.name == name; });
}

std::uint64_t file_write_db::save(std::string_view path) const
{
    file_db_header header;
    header.type = file_util::file_type::pack;
    header.entry_count = files_.size();
    header.table_offset = header.get_header_size();
    header.table_size = files_.size() * file_des::stored_size;
    header.data_offset = header.table_offset + header.table_size;

    somem_stream table;
    for (const file_write_db_file& file : files_)
    {
        // Offsets count from the start of the pack. `data_size` is the running total, so it is
        // read before it grows: with `data_offset` 200, contents of 10 and 20 bytes lie at 200 and
        // 210.
        file_des{math::name_digest(file.name), file.content.size(), header.data_offset + header.data_size}.unserial(
            table);
        header.data_size += file.content.size();
    }
    const std::uint64_t size = header.data_offset + header.data_size;
    header.body_size = static_cast<std::uint32_t>(size);

    somem_stream pack;
    // A pack of 4 GiB or more doesn't survive the cast to 32 bits and is refused.
    if (header.body_size != size || !pack.check_size(size))
        return 0;
    header.serial(pack);
    pack.write_span(table.written());
    for (const file_write_db_file& file : files_)
        pack.write_span(file.content);
    return pack.get_data_size() == size ? file_util::write_data(path, pack.written(), true) : 0;
}

} // namespace clib
