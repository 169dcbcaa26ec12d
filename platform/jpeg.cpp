#include "platform/jpeg.h"

#include <csetjmp>
#include <string>
#include <vector>

#include "platform/error.h"

// clang-format off
#include <cstdio>  // jpeglib.h uses FILE without declaring it
#include <jpeglib.h>
// clang-format on

namespace plat {

namespace {

constexpr std::size_t kMaxPixels = std::size_t(1) << 26;

// libjpeg reports errors through callbacks that must not return; ours jump
// back to Decode, which then returns the message. Only plain data lives in
// the frames the jump crosses.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->back, 1);
}

// Warnings (level -1) report damaged data that libjpeg would paper over, for
// example a premature end filled up with grey; they count as errors here.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) OnError(info);
}

// Reads the header; returns false with err->message on failure.
bool ReadHeader(jpeg_decompress_struct* info, ErrorManager* err, const std::uint8_t* data,
                std::size_t size) {
    if (setjmp(err->back)) return false;
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    return true;
}

// Decodes the scanlines into `rgb` (width * height * 3 bytes, allocated by the
// caller from the header); returns false with err->message on failure.
bool ReadPixels(jpeg_decompress_struct* info, ErrorManager* err, JSAMPLE* rgb) {
    if (setjmp(err->back)) return false;
    const std::size_t stride = std::size_t(info->output_width) * 3;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = rgb + std::size_t(info->output_scanline) * stride;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

[[noreturn]] void Corrupt(const std::string& detail) {
    throw Error("Das JPEG-Bild ist beschädigt: " + detail);
}

}  // namespace

Bitmap DecodeJpeg(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size == 0) Corrupt("keine Daten");
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    jpeg_create_decompress(&info);
    // Both calls clean up with jpeg_destroy_decompress before any throw.
    const auto fail = [&] {
        const std::string message = err.message;
        jpeg_destroy_decompress(&info);
        Corrupt(message);
    };
    if (!ReadHeader(&info, &err, data, size)) fail();
    const int width = int(info.output_width), height = int(info.output_height);
    // A damaged header can claim a size of gigabytes; no picture of ours
    // comes near this bound.
    if (std::size_t(width) * std::size_t(height) > kMaxPixels) {
        jpeg_destroy_decompress(&info);
        Corrupt("unglaubwürdige Bildgröße " + std::to_string(width) + "x" + std::to_string(height));
    }
    std::vector<JSAMPLE> rgb(std::size_t(width) * height * 3);
    if (!ReadPixels(&info, &err, rgb.data())) fail();
    jpeg_destroy_decompress(&info);

    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const JSAMPLE* p = &rgb[(std::size_t(y) * width + x) * 3];
            picture.Set(x, y, Rgb{p[0], p[1], p[2]});
        }
    }
    return picture;
}

}  // namespace plat
