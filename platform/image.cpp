// The image: a picture at its natural size at the top left, or stretched to
// the control.
#include "platform/controls.h"
#include "platform/qt_bridge.h"

namespace plat {

Image::Image(std::string name, Container* parent, Rect bounds)
    : GraphicControl(std::move(name), parent, bounds) {
    Refresh();
}

void Image::SetPicture(const Bitmap& picture) {
    picture_ = picture;
    scaled_ = Bitmap{};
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
    Canvas canvas(surface, Point{Left(), Top()}, bounds_.Intersect(clip));
    canvas.Draw(0, 0, *shown);
}

}  // namespace plat
