/*
 * Checks DecodeJpeg against pictures that libjpeg compresses in memory, so no image files are
 * needed. Quadrant defines the picture; Encode compresses it, and the tests either decode the
 * bytes and compare them with Quadrant again or damage them and expect an Error. JPEG is lossy, so
 * colours are compared within a tolerance.
 */
#include "platform/jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/error.h"

// clang-format off
#include <cstdio>  // jpeglib.h uses FILE without declaring it
#include <jpeglib.h>
// clang-format on

namespace plat {
namespace {

constexpr int kWidth = 32, kHeight = 16;

// Four flat 16x8 quadrants, so that the compressed colours stay close.
Rgb Quadrant(int x, int y) {
    static const Rgb colours[] = {{200, 30, 30}, {30, 180, 40}, {20, 40, 220}, {240, 240, 240}};
    // Pixel (20, 9) gives 1 * 2 + 1 = 3, the near-white quadrant. Coordinates outside 32x16 would
    // index past the table.
    return colours[(y / 8) * 2 + x / 16];
}

std::vector<std::uint8_t> Encode(bool grey, bool progressive) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // errors through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and leaves it to the caller, hence the
    // free() after the copy below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Derives its defaults from the input colour space set above, and would overwrite a quality or
    // progression chosen earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(kWidth * 3);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = Quadrant(x, y);
            if (grey) {
                // Grey pictures carry the green value, so the decoding test expects want.g in all
                // three channels.
                row[std::size_t(x)] = c.g;
            } else {
                row[std::size_t(x) * 3] = c.r;
                row[std::size_t(x) * 3 + 1] = c.g;
                row[std::size_t(x) * 3 + 2] = c.b;
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> data(buffer, buffer + size);
    std::free(buffer);
    return data;
}

TEST(DecodeJpeg, ColourGreyAndProgressive) {
    const struct {
        bool grey, progressive;
    } cases[] = {{false, false}, {false, true}, {true, false}};
    for (const auto& k : cases) {
        const std::vector<std::uint8_t> data = Encode(k.grey, k.progressive);
        const Bitmap b = DecodeJpeg(data.data(), data.size());
        ASSERT_EQ(b.Width(), kWidth);
        ASSERT_EQ(b.Height(), kHeight);
        // Chroma is subsampled and blurred across the quadrant borders:
        // compare the inner pixels of each quadrant.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Keeps columns 2 to 13 and rows 2 to 5 of a quadrant, 12x4 pixels.
                if (x % 16 < 2 || x % 16 > 13 || y % 8 < 2 || y % 8 > 5) continue;
                const Rgb want = Quadrant(x, y), got = b.At(x, y);
                EXPECT_NEAR(got.r, k.grey ? want.g : want.r, 12) << x << "," << y;
                EXPECT_NEAR(got.g, want.g, 12) << x << "," << y;
                EXPECT_NEAR(got.b, k.grey ? want.g : want.b, 12) << x << "," << y;
            }
    }
}

TEST(DecodeJpeg, DamagedDataThrows) {
    const std::vector<std::uint8_t> good = Encode(false, false);
    std::vector<std::uint8_t> bitFlips = good;
    // Starts at 2 to leave the start-of-image marker FF D8 intact, so the damage is met further
    // into the data.
    for (std::size_t i = 2; i < bitFlips.size(); i += 7) bitFlips[i] ^= 0x5A;
    std::vector<std::uint8_t> garbage(300);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = std::uint8_t(i * 37 + 11);
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)},  // truncated pixels
        {good.begin(), good.begin() + 40},                               // truncated header
        bitFlips,
        garbage,
        {0xFF, 0xD8},
    };
    // libjpeg itself merely warns when the data ends early and fills up the picture; here a
    // cut-off picture has to end in an Error as well.
    for (const auto& data : damaged) {
        try {
            DecodeJpeg(data.data(), data.size());
            ADD_FAILURE() << "no error for " << data.size() << " bytes";
        } catch (const Error& e) {
            // rfind from position 0 can match nowhere but at the start, so this tests the prefix
            // and leaves the detail after it open.
            EXPECT_EQ(std::string(e.what()).rfind("Das JPEG-Bild ist beschädigt: ", 0), 0u)
                << e.what();
        }
    }
    EXPECT_THROW(DecodeJpeg(nullptr, 0), Error);
    EXPECT_THROW(DecodeJpeg(good.data(), 0), Error);
}

}  // namespace
}  // namespace plat
