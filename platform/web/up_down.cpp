// The up-down spinner: two arrow buttons in one focusable element that a
// screen reader hears as a spin button with its value (page.js).
#include "platform/controls.h"
#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat {

UpDown::UpDown(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::UpDown);
    detail::ShowPosition(*this);
}

void detail::ShowPosition(UpDown& spinner) {
    page_set_spin_value(ElementOf(&spinner), spinner.Position(), spinner.Min(), spinner.Max());
}

}  // namespace plat
