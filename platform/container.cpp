// Containers as surfaces: the repainting of their graphic children in their
// order, the panel's raised border and the group box's caption frame. Their
// windows are the toolkit's (qt/, web/).
#include <algorithm>

#include "platform/controls.h"
#include "platform/error.h"
#include "platform/toolkit.h"

namespace plat {

namespace {

constexpr Rgb kHighlight{255, 255, 255};
constexpr Rgb kShadow{128, 128, 128};

// Draws the one-pixel outline of `r` (top and left in `topLeft`, bottom and
// right in `bottomRight`), clipped to `clip`.
void Frame(Bitmap& surface, const Rect& clip, const Rect& r, Rgb topLeft, Rgb bottomRight) {
    auto line = [&](Rect l, Rgb c) { FillRect(surface, l.Intersect(clip), c); };
    line(Rect{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    line(Rect{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    line(Rect{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    line(Rect{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

}  // namespace

// ---------------------------------------------------------------- Container

Container::Container(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {}

Container::~Container() {
    // Children first, while this container and its window still exist.
    while (!owned_.empty()) owned_.pop_back();
}

void Container::SetColor(Rgb c) {
    color_ = c;
    detail::ShowContainerColor(*this);
    for (Control* child : children_) {
        if (auto* box = dynamic_cast<PaintBox*>(child)) box->GetCanvas().brushColor = c;
    }
    RepaintRect(surface_.Bounds());
}

void Container::RepaintRect(const Rect& r) {
    const Rect clip = r.Intersect(surface_.Bounds());
    if (clip.Empty()) return;
    detail::SurfaceRepainting(surface_, clip);
    FillRect(surface_, clip, color_);
    PaintFrame(clip);
    for (Control* child : children_) {
        auto* graphic = dynamic_cast<GraphicControl*>(child);
        if (graphic && graphic->Visible() && !graphic->BoundsRect().Intersect(clip).Empty()) {
            graphic->Paint(surface_, clip);
        }
    }
    Invalidate(clip);
}

void Container::PaintFrame(const Rect&) {}

void Container::ResizeSurface(int width, int height) {
    if (width == surface_.Width() && height == surface_.Height()) return;
    // Same bitmap object, so the paint boxes' canvases stay attached to it.
    surface_ = Bitmap(width, height, color_);
    RepaintRect(surface_.Bounds());
}

GraphicControl* Container::GraphicAt(int x, int y) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* graphic = dynamic_cast<GraphicControl*>(*it);
        if (graphic && graphic->Visible() && graphic->Enabled() &&
            graphic->BoundsRect().Contains(x, y)) {
            return graphic;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- Panel

void Panel::SetBounds(int left, int top, int width, int height) {
    if ((width != Width() || height != Height()) && OnCanResize) {
        const auto handler = OnCanResize;
        bool allow = true, asked = false;
        Dispatch([&] {
            handler(width, height, allow);
            asked = true;
        });
        if (!asked || !allow) return;
    }
    WinControl::SetBounds(left, top, width, height);
}

void Panel::PaintFrame(const Rect& clip) {
    Frame(Surface(), clip, Surface().Bounds(), kHighlight, kShadow);
}

// ---------------------------------------------------------------- GroupBox

void GroupBox::PaintFrame(const Rect& clip) {
    // An etched frame from the middle of the caption line down, and the
    // caption on the box's colour at its top left.
    const detail::TextSize text =
        detail::MeasureText(captionFont, caption_.empty() ? " " : caption_);
    const int h = text.height;
    Bitmap& s = Surface();
    Frame(s, clip, Rect{1, h / 2, s.Width(), s.Height()}, kHighlight, kHighlight);
    Frame(s, clip, Rect{0, h / 2 - 1, s.Width() - 1, s.Height() - 1}, kShadow, kShadow);
    if (caption_.empty()) return;
    const Rect box{8, 0, 8 + text.width, h};
    FillRect(s, box.Intersect(clip), Color());
    detail::DrawText(s, clip, box, captionFont, caption_, false);
}

}  // namespace plat
