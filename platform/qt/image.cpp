// Pictures for the image: scaled smoothly by Qt, and drawn sharp at the
// screen's resolution.
#include <QPainter>

#include "platform/qt/device_surface.h"
#include "platform/qt/qt_bridge.h"
#include "platform/toolkit.h"

namespace plat::detail {

namespace {

// A read-only QImage on the bitmap's pixels (no copy).
QImage ReadOnly(const Bitmap& bitmap) {
    return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                  bitmap.Width() * 4, QImage::Format_RGB32);
}

}  // namespace

Bitmap ScalePicture(const Bitmap& picture, int width, int height) {
    return FromQImage(
        ReadOnly(picture).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void DrawSharpPicture(Bitmap& surface, const Rect& part, const Rect& box, const Bitmap& twice) {
    DrawSharp(
        surface, part, [] {},
        [&](QPainter& painter) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(ToQRect(box), ReadOnly(twice));
        });
}

}  // namespace plat::detail
