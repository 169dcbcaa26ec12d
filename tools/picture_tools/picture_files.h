#pragma once
// Writing the generated pictures to disk: 24-bit uncompressed BMP and JPEG.
#include <QImage>
#include <QString>
#include <functional>

namespace pictures {

// Writes the picture as a 24-bit uncompressed BMP at 96 pixels per inch and
// reads the header back to make sure of the format. Throws on failure.
void SaveBmp24(const QImage& picture, const QString& path);

// Encodes the picture with libjpeg (baseline, 4:2:0, the given quality).
// Throws on failure.
void SaveJpeg(const QImage& picture, const QString& path, int quality);

// The body of a generator program: takes the output folder as the only
// argument, sets up Qt's offscreen platform for text rendering, calls `write`
// with the folder and turns a failure into a message and exit status 1.
int RunGenerator(int argc, char** argv, const std::function<void(const QString& dir)>& write);

}  // namespace pictures
