/*
 * Times how fast the tagged format decodes: flat lists of 1,000 and 10,000 records, and a
 * 1,000-record list wrapped in 190 further lists. Both benchmarks build their bytes before the
 * timing starts and share one decoding loop. The comparisons at the end then pair the results by
 * name.
 */
#include "clib/data/sio_data.h"
#include "clib/io/memory_stream.h"
#include "support/comparison.h"
#include "support/formats/tagged.h"

namespace
{

namespace tagged = test::tagged;

void decode(benchmark::State& state, const std::string& bytes)
{
    for ([[maybe_unused]] auto _ : state)
    {
        // Stream and value are made anew in every iteration, so that each pass starts at the first
        // byte with an empty value.
        clib::simem_stream stream{clib::as_bytes(bytes)};
        clib::sio_data value;
        if (!value.unserializ(&stream))
            state.SkipWithError("the input does not decode");
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}

std::string records(std::int64_t count)
{
    const std::string record = tagged::record({{1, tagged::int32(70000)}, {2, tagged::text("a short name")}});
    return tagged::list(std::vector(count, record));
}

void decode_records(benchmark::State& state)
{
    decode(state, records(state.range()));
}

/// Wrapping adds almost no bytes, so it may add almost no time.
void decode_wrapped(benchmark::State& state)
{
    std::string bytes = records(1000);
    for (std::int64_t level = 0; level < state.range(); ++level)
        bytes = tagged::list({bytes});
    decode(state, bytes);
}

BENCHMARK(decode_records)->Arg(1000)->Arg(10000);
BENCHMARK(decode_wrapped)->Arg(190);

// The names are a benchmark's function and its argument, so they must change together with the
// registrations above.
const bench::comparison longer{"tagged decoding of 10 times the input", "decode_records/10000", "decode_records/1000",
                               15};
const bench::comparison deeper{"tagged decoding 190 levels down", "decode_wrapped/190", "decode_records/1000", 1.5};

} // namespace
