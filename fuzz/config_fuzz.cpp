// A settings file: read, changed and written back, after which the change must still be there.
#include "clib/config/config.h"
#include "clib/io/bytes.h"
#include "fuzz_target.h"
#include "support/file_roots.h"

std::vector<std::string> fuzz::seeds()
{
    return {"a = 1\r\n# comment\n[group]\n  key=-12 \n; comment\n[broken\nempty=\n"};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    static const test::file_roots roots;
    roots.store("fuzz.ini", clib::as_text(input));
    clib::config store;
    store.open("fuzz.ini");
    store.get_int("group", "key", 0);
    store.set_value("group", "added", "7");
    store.open("missing.ini");
    if (!store.open("fuzz.ini") || store.get_int("group", "added", 0) != 7)
        std::abort();
}
