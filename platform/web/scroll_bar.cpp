// The horizontal scroll bar: an <input type="range"> with the classic keys
// (page.js).
#include "platform/controls.h"
#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat {

ScrollBar::ScrollBar(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::ScrollBar);
    page_set_range(detail::ElementOf(this), 0, 100);
    page_set_steps(detail::ElementOf(this), 1, 1);
    page_set_value(detail::ElementOf(this), 0);
}

int ScrollBar::Position() const {
    return page_value(detail::ElementOf(this));
}

// Every change of the position raises OnChange, also one that a new range
// forces.
void ScrollBar::SetPosition(int position) {
    const int before = Position();
    page_set_value(detail::ElementOf(this), position);
    if (Position() != before) detail::Fire(OnChange);
}

void ScrollBar::SetRange(int minimum, int maximum) {
    const int before = Position();
    page_set_range(detail::ElementOf(this), minimum, maximum);
    if (Position() != before) detail::Fire(OnChange);
}

void ScrollBar::SetSteps(int small, int large) {
    page_set_steps(detail::ElementOf(this), small, large);
}

}  // namespace plat
