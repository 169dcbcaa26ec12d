// The edit box: an <input> with the classic borders, colours and alignment.
#include <unordered_map>

#include "platform/controls.h"
#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat {

namespace {

// The browser's text field keeps this much room between its text and its
// border on each side (the padding page.js gives it).
constexpr int kInnerMargin = 2;

struct EditLook {
    Font font;
    EditBorder border = EditBorder::Normal;
};

std::unordered_map<const Edit*, EditLook>& Looks() {
    static std::unordered_map<const Edit*, EditLook> looks;
    return looks;
}

int BorderWidth(EditBorder border) {
    return border == EditBorder::Normal ? 2 : border == EditBorder::Flat ? 1 : 0;
}

}  // namespace

Edit::Edit(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::Edit);
    SetBorder(EditBorder::Normal);
    SetFont(parent->ChildFont());
}

void Edit::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    page_set_text(detail::ElementOf(this), text.c_str());
    detail::Fire(OnChange);
}

void Edit::SetReadOnly(bool readOnly) {
    page_set_read_only(detail::ElementOf(this), readOnly);
}

void Edit::SetNumeric() {
    page_set_numeric(detail::ElementOf(this));
}

void Edit::SetBorder(EditBorder border) {
    Looks()[this].border = border;
    page_set_edit_border(detail::ElementOf(this), static_cast<int>(border));
}

void Edit::SetColor(Rgb color) {
    page_set_color(detail::ElementOf(this), detail::CssColor(color));
}

void Edit::SetFont(const Font& font) {
    Looks()[this].font = font;
    detail::SetElementFont(detail::ElementOf(this), font);
}

// The page is German, read left to right: as on the classic desktop, a
// right-to-left reading order would take effect only under a right-to-left
// system locale.
void Edit::SetRightToLeftReading(bool) {}

bool Edit::Fits(const std::string& text) const {
    const EditLook& look = Looks().at(this);
    const int room = Width() - 2 * BorderWidth(look.border) - 2 * kInnerMargin;
    return detail::MeasureText(look.font, text).width <= room;
}

void Edit::SetAlignRight(bool right) {
    page_set_align_right(detail::ElementOf(this), right);
}

}  // namespace plat
