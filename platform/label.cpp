// The label: a caption painted on the parent's surface, sized to its text.
#include "platform/controls.h"
#include "platform/toolkit.h"

namespace plat {

namespace {

constexpr Rgb kDisabledText{128, 128, 128};

}  // namespace

Label::Label(std::string name, Container* parent, Rect bounds)
    : GraphicControl(std::move(name), parent, bounds), wrapWidth_(bounds.Width()) {
    Refresh();  // the size follows the first caption (with word wrap, the width stays)
}

void Label::SetBounds(int left, int top, int width, int height) {
    wrapWidth_ = width;
    GraphicControl::SetBounds(left, top, width, height);
}

Label::~Label() {
    detail::ForgetLabel(this);
}

void Label::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    AutoSize();
    detail::AnnounceLabel(this);
}

void Label::SetVisible(bool visible) {
    if (visible == visible_) return;
    GraphicControl::SetVisible(visible);
    detail::AnnounceLabel(this);
}

void Label::SetFont(const Font& font) {
    font_ = font;
    ownFont_ = true;
    AutoSize();
}

void Label::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    AutoSize();
}

void Label::SetColor(Rgb color) {
    color_ = color;
    ownColor_ = true;
    Refresh();
}

// Fits the size to the text and repaints. A word-wrapped label wraps into
// the width it was given last, which sizing an unwrapped text in between
// does not change. An empty caption keeps the height of a line.
void Label::AutoSize() {
    const detail::TextSize size =
        detail::MeasureText(ownFont_ ? font_ : parent_->ChildFont(),
                            caption_.empty() ? " " : caption_, wordWrap_ ? wrapWidth_ : 0);
    if (size.width == Width() && size.height == Height()) {
        Refresh();
    } else {
        GraphicControl::SetBounds(Left(), Top(), size.width, size.height);
    }
}

void Label::Paint(Bitmap& surface, const Rect& clip) {
    FillRect(surface, bounds_.Intersect(clip), ownColor_ ? color_ : parent_->Color());
    Font font = ownFont_ ? font_ : parent_->ChildFont();
    if (!enabled_) font.color = kDisabledText;
    detail::DrawText(surface, clip, bounds_, font, caption_, wordWrap_);
}

}  // namespace plat
