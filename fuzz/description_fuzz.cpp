// A protocol description file, read in both forms. Whatever it registers must survive being saved and loaded again.
#include "fuzz_target.h"
#include "snet/nmodule_manager.h"
#include "snet/nstruct.h"
#include "support/formats/files.h"
#include "support/formats/protocol.h"

std::vector<std::string> fuzz::seeds()
{
    using namespace test::protocol;
    // The structs need each other: point names shape before shape is described, and shape holds a
    // list of itself.
    const description sample{
        .structs = {{"point", {{"x"}, {"y", type::float32}}, "shape"}, {"shape", {list_of(holding("parts", "shape"))}}},
        .modules = {{"world", 100, 199, {{"on_walk", 100, {{"who", type::text}, holding("to", "point")}}}},
                    upload_module()},
    };
    const int kind = test::file_kind::script;
    return {sample.binary(), sample.tagged(), test::headed(kind, sample.binary()),
            test::headed_scrambled(kind, sample.tagged())};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    auto& modules = clib::snet::nmodule_manager::get_instance();
    auto& structs = clib::snet::nstruct_manager::get_instance();
    for (const bool binary : {true, false})
    {
        // The result is not looked at, because a file that fails part of the way may still have
        // registered something, and that must survive the round trip too.
        modules.load_content(input, binary);

        clib::smem_stream saved;
        // Structs and modules share one stream, so they must be read in the order in which they
        // were saved.
        if (!(structs.save(&saved, !binary) && modules.save(&saved, !binary) && structs.read(&saved, !binary) &&
              modules.read(&saved, !binary)))
            std::abort();
        // Both managers outlive the run, so they are emptied before the next form or input is
        // loaded.
        modules.clear();
        structs.clear();
    }
}
