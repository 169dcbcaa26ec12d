// The image: a picture at its natural size at the top left, or stretched to
// the control.
#include <QPainter>

#include "platform/controls.h"
#include "platform/qt/device_surface.h"
#include "platform/qt/qt_bridge.h"

namespace plat {

Image::Image(std::string name, Container* parent, Rect bounds)
    : GraphicControl(std::move(name), parent, bounds) {
    Refresh();
}

void Image::SetPicture(const Bitmap& picture) {
    picture_ = picture;
    sharp_ = Bitmap{};
    scaled_ = Bitmap{};
    Refresh();
}

void Image::SetSharpPicture(const Bitmap& twice) {
    sharp_ = twice;
    Refresh();
}

void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    Refresh();
}

void Image::Paint(Bitmap& surface, const Rect& clip) {
    if (picture_.Width() == 0 || picture_.Height() == 0) return;
    const Bitmap* shown = &picture_;
    if (stretch_) {
        if (scaled_.Width() != Width() || scaled_.Height() != Height()) {
            scaled_ = detail::FromQImage(detail::WrapBitmap(picture_).scaled(
                Width(), Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        shown = &scaled_;
    }
    const Rect part = bounds_.Intersect(clip);
    Canvas canvas(surface, Point{Left(), Top()}, part);
    if (stretch_ || sharp_.Width() == 0) {
        canvas.Draw(0, 0, *shown);
        return;
    }
    detail::DrawSharp(
        surface, part, [&] { canvas.Draw(0, 0, *shown); },
        [&](QPainter& painter) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(detail::ToQRect(bounds_), detail::WrapBitmap(sharp_));
        });
}

}  // namespace plat
