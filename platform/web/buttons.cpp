// Push buttons, check boxes and radio buttons: <button>, and <input> check
// boxes and radio buttons with their captions in a <label>.
#include "platform/button_face.h"
#include "platform/controls.h"
#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat {

namespace {

// The classic grey of a disabled caption on the light face.
constexpr Rgb kDisabledCaption{128, 128, 128};

}  // namespace

// ---------------------------------------------------------------- Button

Button::Button(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::Button);
    SetFont(parent->ChildFont());
}

void Button::SetCaption(const std::string& caption) {
    caption_ = caption;
    page_set_caption(detail::ElementOf(this), caption.c_str());
}

void Button::SetFont(const Font& font) {
    const int id = detail::ElementOf(this);
    detail::SetElementFont(id, font);
    const bool dark = NeedsDarkFace(font.color);
    page_set_button_face(
        id, detail::CssColor(dark ? kDarkButtonFace : kButtonFace),
        detail::CssColor(dark ? DisabledOnDarkFace(font.color) : kDisabledCaption));
}

void Button::Click() {
    detail::Fire(OnClick);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::CheckBox);
    page_set_color(detail::ElementOf(this), detail::CssColor(parent->Color()));
    SetFont(parent->ChildFont());
}

bool CheckBox::Checked() const {
    return page_checked(detail::ElementOf(this)) != 0;
}

void CheckBox::SetChecked(bool checked) {
    if (checked == Checked()) return;
    page_set_checked(detail::ElementOf(this), checked);
    detail::Fire(OnClick);
}

void CheckBox::SetCaption(const std::string& caption) {
    page_set_caption(detail::ElementOf(this), caption.c_str());
}

void CheckBox::SetFont(const Font& font) {
    detail::SetElementFont(detail::ElementOf(this), font);
}

// ---------------------------------------------------------------- RadioButton

RadioButton::RadioButton(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::Radio);
    page_set_color(detail::ElementOf(this), detail::CssColor(parent->Color()));
    SetFont(parent->ChildFont());
}

bool RadioButton::Checked() const {
    return page_checked(detail::ElementOf(this)) != 0;
}

// Checking raises OnClick when it changes; unchecking leaves the group with
// none checked, as the classic toolkit does.
void RadioButton::SetChecked(bool checked) {
    if (checked == Checked()) return;
    page_set_checked(detail::ElementOf(this), checked);
    if (checked) detail::Fire(OnClick);
}

void RadioButton::SetCaption(const std::string& caption) {
    page_set_caption(detail::ElementOf(this), caption.c_str());
}

void RadioButton::SetFont(const Font& font) {
    detail::SetElementFont(detail::ElementOf(this), font);
}

}  // namespace plat
