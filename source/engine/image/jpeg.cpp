#include "engine/image/codecs.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// libjpeg's headers need FILE declared first, and each other in this order.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace engine
{

namespace
{

constexpr int screenshot_quality = 90;

/// Even a blank picture takes a bit for each block of 8 x 8 pixels; a header that promises more is a lie.
constexpr std::uint64_t most_pixels_per_byte = 8 * 64;

/// Each scan of a progressive file costs a pass over the whole picture, and encoders write about ten.
constexpr int most_scans = 100;

/// libjpeg's error handlers must not return; they jump back here. Whatever has a destructor is a member of the user.
struct error_trap : jpeg_error_mgr
{
    error_trap()
    {
        jpeg_std_error(this);
        error_exit = escape;
        emit_message = on_message;
    }

    [[noreturn]] static void escape(j_common_ptr codec) { std::longjmp(static_cast<error_trap*>(codec->err)->back, 1); }

    /// The library would paper over missing or garbled pixel data with gray.
    static void on_message(j_common_ptr codec, int /*level*/)
    {
        const int code = codec->err->msg_code;
        if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC)
            escape(codec);
    }

    std::jmp_buf back;
};

class jpeg_reader
{
public:
    jpeg_reader() { codec_.err = &trap_; }
    jpeg_reader(const jpeg_reader&) = delete;
    jpeg_reader& operator=(const jpeg_reader&) = delete;
    ~jpeg_reader() { jpeg_destroy_decompress(&codec_); }

    std::optional<image> read(clib::byte_span file)
    {
        if (setjmp(trap_.back))
            return std::nullopt;
        jpeg_create_decompress(&codec_);
        progress_.progress_monitor = limit_scans;
        codec_.progress = &progress_;
        jpeg_mem_src(&codec_, file.data(), file.size());
        jpeg_read_header(&codec_, TRUE);
        if (!is_valid_image_size(codec_.image_width, codec_.image_height) ||
            std::uint64_t{codec_.image_width} * codec_.image_height > file.size() * most_pixels_per_byte)
            return std::nullopt;
        read_rows();
        return std::move(result_);
    }

private:
    static void limit_scans(j_common_ptr codec)
    {
        if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > most_scans)
            error_trap::escape(codec);
    }

    void read_rows()
    {
        codec_.out_color_space = JCS_RGB;
        jpeg_start_decompress(&codec_);
        result_ =
            image{pixel_format::rgb888, static_cast<int>(codec_.output_width), static_cast<int>(codec_.output_height)};
        result_.premultiplied = true;
        while (codec_.output_scanline < codec_.output_height)
        {
            JSAMPROW row = &result_.storage[std::size_t{codec_.output_scanline} * codec_.output_width * 3];
            jpeg_read_scanlines(&codec_, &row, 1);
        }
    }

    error_trap trap_;
    jpeg_progress_mgr progress_{};
    jpeg_decompress_struct codec_{};
    image result_;
};

class jpeg_writer
{
public:
    jpeg_writer() { codec_.err = &trap_; }
    jpeg_writer(const jpeg_writer&) = delete;
    jpeg_writer& operator=(const jpeg_writer&) = delete;

    ~jpeg_writer()
    {
        jpeg_destroy_compress(&codec_);
        std::free(output_);
    }

    clib::byte_vector write(const image& rgba)
    {
        if (setjmp(trap_.back))
            return {};
        jpeg_create_compress(&codec_);
        jpeg_mem_dest(&codec_, &output_, &output_size_);
        codec_.image_width = static_cast<JDIMENSION>(rgba.width);
        codec_.image_height = static_cast<JDIMENSION>(rgba.height);
        codec_.input_components = 4;
        codec_.in_color_space = JCS_EXT_RGBX;
        jpeg_set_defaults(&codec_);
        jpeg_set_quality(&codec_, screenshot_quality, TRUE);

        jpeg_start_compress(&codec_, TRUE);
        while (codec_.next_scanline < codec_.image_height)
        {
            auto* row = const_cast<JSAMPROW>(&rgba.pixels[std::size_t{codec_.next_scanline} * codec_.image_width * 4]);
            jpeg_write_scanlines(&codec_, &row, 1);
        }
        jpeg_finish_compress(&codec_);
        return {output_, output_ + output_size_};
    }

private:
    error_trap trap_;
    jpeg_compress_struct codec_{};
    unsigned char* output_ = nullptr;
    unsigned long output_size_ = 0;
};

} // namespace

std::optional<image> decode_jpeg(clib::byte_span file)
{
    return jpeg_reader{}.read(file);
}

clib::byte_vector encode_jpeg(const image& rgba)
{
    return jpeg_writer{}.write(rgba);
}

} // namespace engine
