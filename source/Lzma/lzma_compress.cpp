/*
 * Encodes and decodes LZMA through the SDK, either from file to file or from memory to memory. The
 * file calls share `convert_file`, which opens both paths and passes the open files to
 * `encode_file` or `decode_file`. Encoding lets the SDK pull and push through stdio callbacks,
 * while decoding pumps two fixed buffers by hand. The memory calls use the SDK's one-shot
 * functions on a buffer that is sized beforehand.
 */
#include "Lzma/lzma_compress.h"

#include "clib/compress/compression.h"
#include "clib/file/file_cache.h"
#include "clib/io/byte_reader.h"
#include "clib/io/stdio_file.h"
#include "clib/io/try_resize.h"

#include <lzma/LzmaDec.h>
#include <lzma/LzmaEnc.h>

#include <cstdlib>
#include <cstring>

namespace
{

constexpr std::size_t header_size = LZMA_PROPS_SIZE + sizeof(std::uint64_t);
constexpr std::uint64_t unknown_size = ~std::uint64_t{0};
constexpr std::size_t file_buffer_size = 65536;

/// No stream grows by more than this: the longest match, of 273 bytes, costs at least 0.3 bits.
constexpr std::uint64_t max_ratio = 8000;

using header_bytes = std::array<Byte, header_size>;

// The callbacks ignore their context argument and keep no state, so one object can serve calls on
// several threads. A request for zero bytes gives null, where plain `malloc` may give either null
// or a pointer.
ISzAlloc heap{[](void*, std::size_t size) { return size != 0 ? std::malloc(size) : nullptr; },
              [](void*, void* block) { std::free(block); }};

/// An encoder with the default properties.
class encoder
{
public:
    // The member initialiser has already created `handle_` when this body runs. A null handle,
    // from a failed allocation, just leaves `ready_` false, so callers have one test for both
    // failures.
    encoder()
    {
        CLzmaEncProps properties;
        LzmaEncProps_Init(&properties);
        ready_ = handle_ && LzmaEnc_SetProps(handle_, &properties) == SZ_OK;
    }

    // The handle is owned here, and a copy would destroy it a second time.
    encoder(const encoder&) = delete;
    encoder& operator=(const encoder&) = delete;

    ~encoder()
    {
        if (handle_)
            LzmaEnc_Destroy(handle_, &heap, &heap);
    }

    bool ready() const { return ready_; }
    CLzmaEncHandle handle() const { return handle_; }

    header_bytes header(std::uint64_t unpacked_size) const
    {
        header_bytes bytes{};
        SizeT properties_size = LZMA_PROPS_SIZE;
        LzmaEnc_WriteProperties(handle_, bytes.data(), &properties_size);
        // The size follows the five property bytes, at offsets 5 to 12, in the machine's byte
        // order. On a little-endian machine 300 is stored as 2C 01 and six zero bytes.
        std::memcpy(&bytes[LZMA_PROPS_SIZE], &unpacked_size, sizeof unpacked_size);
        return bytes;
    }

private:
    CLzmaEncHandle handle_ = LzmaEnc_Create(&heap);
    bool ready_ = false;
};

struct file_source : ISeqInStream
{
    explicit file_source(std::FILE* opened) : ISeqInStream{&read}, file(opened) {}

    // `size` goes both ways: the encoder's request comes in and the count read goes out. A count
    // of zero means the end of the input, so a short read is no error by itself and `ferror` has
    // to tell the two apart.
    static SRes read(void* self, void* buffer, std::size_t* size)
    {
        // The SDK passes the base pointer as `void*`, so it is cast back to the base first and
        // only then down to this type.
        std::FILE* file = static_cast<file_source*>(static_cast<ISeqInStream*>(self))->file;
        *size = std::fread(buffer, 1, *size, file);
        return std::ferror(file) ? SZ_ERROR_READ : SZ_OK;
    }

    std::FILE* file;
};

struct file_sink : ISeqOutStream
{
    explicit file_sink(std::FILE* opened) : ISeqOutStream{&write}, file(opened) {}

    // A count below `size` is how the encoder learns that a write failed.
    static std::size_t write(void* self, const void* bytes, std::size_t size)
    {
        return std::fwrite(bytes, 1, size, static_cast<file_sink*>(static_cast<ISeqOutStream*>(self))->file);
    }

    std::FILE* file;
};

// The header is written first, with a size measured before encoding. It holds true as long as the
// source does not change in the meantime.
int encode_file(std::FILE* source, std::uint64_t source_size, std::FILE* target)
{
    const encoder coder;
    if (!coder.ready())
        return LzmaCompress::refused;
    if (std::fwrite(coder.header(source_size).data(), header_size, 1, target) != 1)
        return SZ_ERROR_WRITE;
    file_source input{source};
    file_sink output{target};
    return LzmaEnc_Encode(coder.handle(), &output, &input, nullptr, &heap, &heap);
}

// Needs a decoder that is allocated and initialised, and a source placed just after the header. A
// size of zero succeeds without reading the stream. With an unknown size `size_left` never
// changes, so just the returns inside the loop can end it.
int decode_stream(CLzmaDec& decoder, std::uint64_t size_left, std::FILE* source, std::FILE* target)
{
    const bool size_known = size_left != unknown_size;
    clib::byte_vector input(file_buffer_size);
    clib::byte_vector output(file_buffer_size);
    clib::byte_span unread;
    while (size_left != 0)
    {
        // Refilled once the last chunk is used up, because `unread` points into `input` and a new
        // read overwrites it.
        if (unread.empty())
            unread = {input.data(), std::fread(input.data(), 1, input.size(), source)};
        if (std::ferror(source))
            return SZ_ERROR_READ;

        SizeT consumed = unread.size();
        SizeT produced = std::min<std::uint64_t>(output.size(), size_left);
        ELzmaStatus status{};
        // The last chunk asks the decoder to finish there. For 100000 bytes with enough input, the
        // first pass makes 65536 under LZMA_FINISH_ANY and the second 34464 under LZMA_FINISH_END.
        if (const SRes result = LzmaDec_DecodeToBuf(&decoder, output.data(), &produced, unread.data(), &consumed,
                                                    produced == size_left ? LZMA_FINISH_END : LZMA_FINISH_ANY, &status))
            return result;
        if (std::fwrite(output.data(), 1, produced, target) != produced)
            return SZ_ERROR_WRITE;
        // A pass that moves nothing can't be followed by a better one. With an unknown size this
        // is the normal end, if the mark was seen; with a known size the stream stopped too early.
        if (consumed == 0 && produced == 0)
            return !size_known && status == LZMA_STATUS_FINISHED_WITH_MARK ? SZ_OK : SZ_ERROR_DATA;

        unread = unread.subspan(consumed);
        if (size_known)
            size_left -= produced;
    }
    return SZ_OK;
}

int decode_file(std::FILE* source, std::uint64_t source_size, std::FILE* target)
{
    header_bytes header{};
    if (std::fread(header.data(), header.size(), 1, source) != 1)
        return SZ_ERROR_INPUT_EOF;
    // Byte 0 packs the literal and position settings, so the dictionary size starts at byte 1.
    clib::byte_reader reader{clib::byte_span{header}.subspan(1)};
    const auto declared_dictionary = reader.read<std::uint32_t>();
    const auto size = reader.read<std::uint64_t>();

    // The header may ask for a dictionary of 4 GiB, but one as large as the output always serves.
    const auto dictionary =
        static_cast<std::uint32_t>(std::min<std::uint64_t>({declared_dictionary, size, source_size * max_ratio}));
    // The decoder allocates by what the header says, so the smaller value goes back into it. With
    // 64 MiB declared, an output of 20000000 bytes and a source of 1000, the bound of 1000 * 8000
    // wins and 8000000 is written.
    std::memcpy(&header[1], &dictionary, sizeof dictionary);

    CLzmaDec decoder{};
    if (LzmaDec_Allocate(&decoder, header.data(), LZMA_PROPS_SIZE, &heap) != SZ_OK)
        return LzmaCompress::refused;
    // Frees the decoder's memory on each way out of `decode_stream`, errors included.
    const std::unique_ptr<CLzmaDec, void (*)(CLzmaDec*)> release{&decoder,
                                                                 [](CLzmaDec* state) { LzmaDec_Free(state, &heap); }};
    LzmaDec_Init(&decoder);
    return decode_stream(decoder, size, source, target);
}

int convert_file(const char* source_path, const char* target_path,
                 int (&convert)(std::FILE*, std::uint64_t, std::FILE*))
{
    if (!source_path || !target_path)
        return LzmaCompress::refused;
    const std::int64_t source_size = clib::file_cache_manager::_fsize(source_path);
    const clib::stdio_file source = clib::open_stdio(source_path, "rb");
    // Opening for writing empties the target, so it waits until the source is known to open.
    const clib::stdio_file target = source ? clib::open_stdio(target_path, "wb+") : nullptr;
    if (!target)
        return LzmaCompress::refused;

    const int result = convert(source.get(), source_size, target.get());
    // Written bytes may still sit in the stdio buffer, and a full disk may show only here. An
    // error of the conversion itself takes precedence.
    const bool flushed = std::fflush(target.get()) == 0;
    clib::file_util::clear_cache(target_path, true);
    return result == SZ_OK && !flushed ? SZ_ERROR_WRITE : result;
}

} // namespace

int LzmaCompress::LzmaFileEncode(const char* source_path, const char* target_path)
{
    return convert_file(source_path, target_path, encode_file);
}

int LzmaCompress::LzmaFileDecode(const char* source_path, const char* target_path)
{
    return convert_file(source_path, target_path, decode_file);
}

int LzmaCompress::LzmaMemEncode(clib::byte_span data, clib::byte_vector& output)
{
    output.clear();
    const encoder coder;
    if (!data.data() || data.size() > clib::data::max_unpacked_size || !coder.ready())
        return refused;
    // The stream may take as much room as the data, and the header comes on top. 1000 bytes get a
    // buffer of 1013; if they pack to 400, the final size is 413.
    if (!clib::try_resize(output, header_size + data.size()))
        return out_of_memory;

    std::ranges::copy(coder.header(data.size()), output.begin());
    SizeT packed_size = data.size();
    const SRes result = LzmaEnc_MemEncode(coder.handle(), output.data() + header_size, &packed_size, data.data(),
                                          data.size(), 0, nullptr, &heap, &heap);
    output.resize(result == SZ_OK ? header_size + packed_size : 0);
    return result;
}

int LzmaCompress::LzmaMemDecode(clib::byte_span source, clib::byte_vector& output)
{
    output.clear();
    clib::byte_reader reader{source};
    const clib::byte_span properties = reader.read_bytes(LZMA_PROPS_SIZE);
    const auto size = static_cast<std::uint32_t>(reader.read<std::uint64_t>());
    const clib::byte_span stream = reader.read_rest();
    // One check after the three reads covers a source that ends in any of them.
    if (!reader.ok() || size > clib::data::max_unpacked_size)
        return refused;
    // Checked before the allocation, so a short stream can't demand a large buffer. Ten bytes can
    // give at most 80000, and a header that declares 100000 stops here.
    if (size > stream.size() * max_ratio)
        return SZ_ERROR_INPUT_EOF;
    if (!clib::try_resize(output, size))
        return refused;

    SizeT produced = size;
    SizeT consumed = stream.size();
    ELzmaStatus status{};
    const SRes result = LzmaDecode(output.data(), &produced, stream.data(), &consumed, properties.data(),
                                   LZMA_PROPS_SIZE, LZMA_FINISH_END, &status, &heap);
    if (result == SZ_OK && produced == size)
        return SZ_OK;
    // Partial output is dropped, so a caller never sees bytes of a failed decode.
    output.clear();
    if (result == SZ_ERROR_UNSUPPORTED || result == SZ_ERROR_MEM)
        return refused;
    return result == SZ_OK ? SZ_ERROR_DATA : result;
}
