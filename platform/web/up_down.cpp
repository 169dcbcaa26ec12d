// The up-down spinner: two arrow buttons in one focusable element that a
// screen reader hears as a spin button (page.js).
#include "platform/controls.h"
#include "platform/web/page.h"

namespace plat {

UpDown::UpDown(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::UpDown);
}

}  // namespace plat
