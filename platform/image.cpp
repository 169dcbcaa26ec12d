// The image: a picture at its natural size at the top left (on a screen of
// a device pixel ratio above 1 its sharp version over it), or stretched
// smoothly to the control; the text it shows, if given, is read by a screen
// reader.
#include "platform/controls.h"
#include "platform/toolkit.h"

namespace plat {

std::string detail::SharpPictureName(const std::string& resourcePath) {
    const std::size_t dot = resourcePath.rfind('.');
    if (dot == std::string::npos) return {};
    return resourcePath.substr(0, dot) + "@2x" + resourcePath.substr(dot);
}

Image::Image(std::string name, Container* parent, Rect bounds)
    : GraphicControl(std::move(name), parent, bounds) {
    Refresh();
}

Image::~Image() {
    detail::ForgetText(this);
}

void Image::SetReadText(const std::string& html) {
    readText_ = html;
    detail::AnnounceText(this);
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
        if (scaled_.Width() != Width() || scaled_.Height() != Height())
            scaled_ = detail::ScalePicture(picture_, Width(), Height());
        shown = &scaled_;
    }
    const Rect part = bounds_.Intersect(clip);
    Canvas canvas(surface, Point{Left(), Top()}, part);
    canvas.Draw(0, 0, *shown);
    if (!stretch_ && sharp_.Width() > 0) detail::DrawSharpPicture(surface, part, bounds_, sharp_);
}

}  // namespace plat
