/*
 * Reads PNG files row by row through libpng and writes them with its simplified API. Reading takes
 * the header first, which sets the limits and conversions, then the rows, and premultiplies the
 * result if it has alpha. An error on the way jumps back into `read`, which returns nothing; a
 * failed write gives an empty vector.
 */
#include "clib/io/byte_reader.h"
#include "engine/image/codecs.h"

#include <png.h>

namespace engine
{

namespace
{

/// Deflate can't pack tighter than this, so a header that promises more than the file can hold is a lie.
constexpr std::uint64_t best_deflate_ratio = 1032;

/// libpng reports errors by a long jump into `read`, so everything with a destructor is a member.
class png_reader
{
public:
    explicit png_reader(clib::byte_span file) : input_(file) {}
    png_reader(const png_reader&) = delete;
    png_reader& operator=(const png_reader&) = delete;
    ~png_reader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    std::optional<image> read()
    {
        // Covers a failed `png_` too, since `png_create_info_struct` returns null for null.
        if (!info_)
            return std::nullopt;
        // Has to come before the calls that can fail, and in a function that is still running when
        // they do.
        if (setjmp(png_jmpbuf(png_)))
            return std::nullopt;
        read_header();
        read_rows();
        if (result_.format == pixel_format::rgba8888)
            premultiply(result_);
        return std::move(result_);
    }

private:
    // libpng requires that its error handler does not return.
    static void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void on_warning(png_structp, png_const_charp) {}

    static void supply(png_structp png, png_bytep out, std::size_t size)
    {
        auto& input = *static_cast<clib::byte_reader*>(png_get_io_ptr(png));
        std::ranges::copy(input.read_bytes(size), out);
        if (!input.ok())
            png_error(png, "cut short");
    }

    void read_header()
    {
        png_set_read_fn(png_, &input_, supply);
        png_set_user_limits(png_, max_image_side, max_image_side);
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1); // skips all but what makes the pixels
        png_read_info(png_, info_);
        // Must come before the conversions, while the row size is still the file's own. With 1000
        // bytes left, the pixels may take up to 1032000.
        if (std::uint64_t{png_get_rowbytes(png_, info_)} * png_get_image_height(png_, info_) >
            input_.remaining() * best_deflate_ratio)
            png_error(png_, "too little data");

        // Palettes, low depths, transparency chunks, 16-bit samples and gray all become 8-bit RGB
        // or RGBA, so `read_rows` has only 3 or 4 channels to tell apart.
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        passes_ = png_set_interlace_handling(png_);
        // From here on the getters describe the converted rows, which `read_rows` relies on.
        png_read_update_info(png_, info_);
    }

    void read_rows()
    {
        result_ = image{png_get_channels(png_, info_) == 4 ? pixel_format::rgba8888 : pixel_format::rgb888,
                        static_cast<int>(png_get_image_width(png_, info_)),
                        static_cast<int>(png_get_image_height(png_, info_))};
        // Holds at once for RGB; RGBA pixels are multiplied only after the last row, in `read`.
        result_.premultiplied = true;
        const std::size_t row_size = png_get_rowbytes(png_, info_);
        // An interlaced file takes seven passes over the same rows, each adding pixels to those
        // already there, so the buffer must be kept between them.
        for (int pass = 0; pass < passes_; ++pass)
        {
            for (std::size_t start = 0; start < result_.storage.size(); start += row_size)
                png_read_row(png_, &result_.storage[start], nullptr);
        }
    }

    clib::byte_reader input_;
    // Must be declared before `info_`, whose initializer uses it.
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info_ = png_create_info_struct(png_);
    int passes_ = 1;
    image result_;
};

} // namespace

std::optional<image> decode_png(clib::byte_span file)
{
    return png_reader{file}.read();
}

clib::byte_vector encode_png(const image& rgba)
{
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(rgba.width);
    header.height = static_cast<png_uint_32>(rgba.height);
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST; // a screenshot holds up the frame that takes it

    // An upper bound, so one call is enough; the write then sets `size` to the bytes used, and the
    // vector is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    clib::byte_vector file(size);
    const bool written = png_image_write_to_memory(&header, file.data(), &size, 0, rgba.pixels.data(), 0, nullptr);
    file.resize(written ? size : 0);
    return file;
}

} // namespace engine
