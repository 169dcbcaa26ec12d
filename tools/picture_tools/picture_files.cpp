/*
 * Saves pictures and runs the programs that make them. The writers convert to a fixed pixel layout
 * first and throw on a failed write; RunGenerator catches those exceptions around the caller's
 * `write` and turns them into an exit status.
 */
#include "tools/picture_tools/picture_files.h"

#include <jpeglib.h>

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

namespace pictures {
namespace {

// 96 / 0.0254 = 3779.5, rounded up.
constexpr int DotsPerMetreAt96Dpi = 3780;

[[noreturn]] void Fail(const QString& what, const QString& path) {
    throw std::runtime_error((what + ": " + path).toStdString());
}

}  // namespace

void SaveBmp24(const QImage& picture, const QString& path) {
    // Qt writes images without alpha channel as 24-bit BMP.
    QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    opaque.setDotsPerMeterX(DotsPerMetreAt96Dpi);
    opaque.setDotsPerMeterY(DotsPerMetreAt96Dpi);
    if (!opaque.save(path, "BMP")) Fail("cannot write", path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail("cannot read back", path);
    // The 14-byte file header and the first 20 bytes of the info header, which reach to the end of
    // the compression field.
    const QByteArray header = file.read(34);
    const auto byte = [&](int i) { return static_cast<unsigned char>(header.at(i)); };
    // The size is tested first, since byte() must not index past a short read.
    const bool bmp24 = header.size() == 34 && header.startsWith("BM") && byte(28) == 24 &&
                       byte(29) == 0 && byte(30) == 0;  // 24 bits, no compression
    if (!bmp24) Fail("not a 24-bit uncompressed BMP", path);
}

// The conversion to RGB888 gives the three bytes per pixel, in red, green, blue order, that the
// input settings below announce.
void SaveJpeg(const QImage& picture, const QString& path, int quality) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(QFile::encodeName(path).constData(), "wb"),
                                              &std::fclose);
    if (!out) Fail("cannot write", path);

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);  // a libjpeg error ends the tool
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out.get());
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it must be set before this call, and the quality
    // after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Each row is looked up anew because QImage pads its rows to multiples of four bytes. The
        // cast is needed as libjpeg takes non-const rows.
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Flushing here brings late write errors to light; the fclose in the deleter would drop its
    // result.
    if (std::fflush(out.get()) != 0 || std::ferror(out.get())) Fail("write error", path);
}

int RunGenerator(int argc, char** argv, const std::function<void(const QString& dir)>& write) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // Must precede the QGuiApplication, which picks its platform while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        // The added slash lets callers append bare file names.
        write(QString::fromLocal8Bit(argv[1]) + "/");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace pictures
