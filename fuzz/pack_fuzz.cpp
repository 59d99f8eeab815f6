// A resource pack: loaded, then its entries read in place and by copy.
#include "clib/file/file_chunk.h"
#include "clib/file/file_content.h"
#include "clib/file/file_db_manager.h"
#include "fuzz_target.h"
#include "support/file_roots.h"

// The first pack has a name that occurs twice and an entry that is empty. The second has an entry
// of 66000 bytes, more than 16 bits can count.
std::vector<std::string> fuzz::seeds()
{
    return {test::resource_pack({{"a", "123"}, {"b", ""}, {"a", "later"}}),
            test::resource_pack({{"a", std::string(66000, 'x')}, {"b", "end"}})};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    static const test::file_roots roots;
    // The manager outlives the run, so it is disposed of before the file of the previous pack is
    // replaced.
    clib::file_db_manager::get_instance().dispose();
    roots.ship("d.res", clib::as_text(input));
    const auto pack = clib::file_read_db::create();
    if (!pack->load("d.res"))
        return;
    clib::file_db_manager::get_instance().add(pack.get());

    for (const char* name : {"a", "b"})
    {
        const clib::ref<clib::file_chunk_wrap> entry = pack->get_chunk_wrap(name);
        if (!entry)
            continue;
        clib::byte_vector copy(entry->get_file_size());
        // Both ways must agree: the copy has to fill the whole size that the entry states, and
        // loading by name through the manager has to give the same bytes.
        if (entry->get_data(0, copy) != copy.size() ||
            clib::as_text(copy) != clib::as_text(clib::file_util::file_content::load(name).bytes()))
            std::abort();
    }
}
