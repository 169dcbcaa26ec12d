// Windowless controls: they live on their parent's surface. The paint box is
// a clipped canvas on that surface.
#include "platform/controls.h"
#include "platform/error.h"
#include "platform/toolkit.h"

namespace plat {

// ---------------------------------------------------------------- GraphicControl

// Derived constructors paint the new control once they are complete (Paint
// is not callable before).
GraphicControl::GraphicControl(std::string name, Container* parent, Rect bounds)
    : Control(std::move(name), parent, bounds) {}

void GraphicControl::SetBounds(int left, int top, int width, int height) {
    const Rect old = bounds_;
    Control::SetBounds(left, top, width, height);
    if (!visible_ || bounds_ == old) return;
    parent_->RepaintRect(old);
    parent_->RepaintRect(bounds_);
}

void GraphicControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    Control::SetVisible(visible);
    parent_->RepaintRect(bounds_);
}

void GraphicControl::SetEnabled(bool enabled) {
    Control::SetEnabled(enabled);
    Refresh();
}

void GraphicControl::Refresh() {
    parent_->RepaintRect(bounds_);
}

// ---------------------------------------------------------------- PaintBox

PaintBox::PaintBox(std::string name, Container* parent, Rect bounds)
    : GraphicControl(std::move(name), parent, bounds),
      // The surface keeps its identity when it is resized; the canvas clips to
      // it on every drawing.
      canvas_(std::make_unique<Canvas>(parent->Surface(), Point{bounds.left, bounds.top}, bounds)) {
    canvas_->brushColor = parent->Color();
    canvas_->changed = [parent](const Rect& r) { parent->Invalidate(r); };
    Refresh();
}

PaintBox::~PaintBox() {
    detail::ForgetPicture(this);
}

void PaintBox::SetAccessibleName(const std::string& name) {
    accessibleName_ = name;
    detail::AnnouncePicture(this);
}

Rgb PaintBox::Color() const {
    return parent_->Color();
}

void PaintBox::Paint(Bitmap&, const Rect& clip) {
    const Rect part = clip.Intersect(bounds_);
    if (part.Empty() || !OnPaint) return;
    const Rect local{part.left - bounds_.left, part.top - bounds_.top, part.right - bounds_.left,
                     part.bottom - bounds_.top};
    Dispatch([&] { OnPaint(local); });
}

void PaintBox::SetBounds(int left, int top, int width, int height) {
    GraphicControl::SetBounds(left, top, width, height);
    // The same canvas object, moved: its pen, brush and pen position stay.
    Canvas moved(parent_->Surface(), Point{bounds_.left, bounds_.top}, bounds_);
    moved.penColor = canvas_->penColor;
    moved.penWidth = canvas_->penWidth;
    moved.penMode = canvas_->penMode;
    moved.brushColor = canvas_->brushColor;
    moved.MoveTo(canvas_->PenPos().x, canvas_->PenPos().y);
    moved.changed = std::move(canvas_->changed);
    *canvas_ = std::move(moved);
    detail::AnnouncePicture(this);
}

}  // namespace plat
