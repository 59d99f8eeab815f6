#include "engine/audio/wav_source.h"

#include "clib/io/byte_reader.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

constexpr std::size_t riff_header_size = 12;
constexpr std::size_t chunk_header_size = 8;
constexpr std::size_t least_format_size = 16;
constexpr std::uint16_t most_channels = 8;
/// An effect is resampled whole, so a lower rate would turn a small file into gigabytes.
constexpr std::uint32_t least_sample_rate = 1000;

/// The first chunk of that name, or as much of it as the file holds.
clib::byte_span find_chunk(clib::byte_span file, std::string_view wanted)
{
    clib::byte_reader reader{file};
    reader.skip(riff_header_size);
    while (reader.remaining() >= chunk_header_size)
    {
        const std::string_view name = reader.read_text(wanted.size());
        const std::size_t size = reader.read<std::uint32_t>();
        if (name == wanted)
            return reader.read_bytes(std::min(size, reader.remaining()));
        reader.skip(size + size % 2);
    }
    return {};
}

bool is_plausible(clib::byte_span format)
{
    clib::byte_reader reader{format};
    reader.skip(sizeof(std::uint16_t)); // the encoding, which the mixer checks
    const auto channels = reader.read<std::uint16_t>();
    const auto sample_rate = reader.read<std::uint32_t>();
    return format.size() >= least_format_size && format.size() % 2 == 0 && channels >= 1 && channels <= most_channels &&
           sample_rate >= least_sample_rate;
}

int close_and_free(SDL_RWops* stream)
{
    SDL_free(stream->hidden.mem.base);
    SDL_FreeRW(stream);
    return 0;
}

/// A stream over `size` bytes of its own.
SDL_RWops* open_memory(std::size_t size)
{
    void* const block = std::in_range<int>(size) ? SDL_malloc(size) : nullptr;
    SDL_RWops* const stream = block ? SDL_RWFromMem(block, static_cast<int>(size)) : nullptr;
    if (stream)
        stream->close = close_and_free;
    else
        SDL_free(block);
    return stream;
}

/// `size` also counts what the caller writes behind `content`.
void write_chunk(SDL_RWops* stream, std::string_view name, std::size_t size, clib::byte_span content)
{
    SDL_RWwrite(stream, name.data(), 1, name.size());
    SDL_WriteLE32(stream, static_cast<std::uint32_t>(size));
    SDL_RWwrite(stream, content.data(), 1, content.size());
}

} // namespace

SDL_RWops* open_wav(clib::byte_span file)
{
    const clib::byte_span format = find_chunk(file, "fmt ");
    const clib::byte_span samples = find_chunk(file, "data");
    if (!is_plausible(format) || samples.empty())
        return nullptr;

    const std::size_t size = riff_header_size + 2 * chunk_header_size + format.size() + samples.size();
    SDL_RWops* const stream = open_memory(size);
    if (!stream)
        return nullptr;
    write_chunk(stream, "RIFF", size - chunk_header_size, clib::as_bytes("WAVE"));
    write_chunk(stream, "fmt ", format.size(), format);
    write_chunk(stream, "data", samples.size(), samples);
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return stream;
}

} // namespace engine
