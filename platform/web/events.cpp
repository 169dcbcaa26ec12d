// The browser's events, queued by page.js, handed to the controls'
// handlers by the message pump.
#include "platform/controls.h"
#include "platform/toolkit.h"
#include "platform/web/container_widget.h"
#include "platform/web/page.h"

namespace plat {

namespace {

// A left press on a container's surface, whose release over the same
// control is a click.
struct Press {
    // Stays null between clicks: set by a press on a container's surface and cleared by the next
    // release there, whatever button was released.
    Control* target = nullptr;
    bool armed = false;
} press;

// Client coordinates of `control` for a point of its container.
Point Local(const Control* control, const Container* container, int x, int y) {
    // A point on the container itself needs no shift. For a child at Left 30, Top 20, the
    // container point (35, 28) becomes (5, 8).
    if (control == container) return Point{x, y};
    return Point{x - control->Left(), y - control->Top()};
}

void OnContainer(detail::EventKind kind, Container& container, const int (&e)[5]) {
    using detail::EventKind;
    const bool moving = kind == EventKind::MouseMove;
    // A move carries no button, so its position sits one place earlier: x and y are e[2] and e[3]
    // for a move, e[3] and e[4] for a press or release.
    const int x = moving ? e[2] : e[3], y = moving ? e[3] : e[4];
    Control* target = ContainerWidget::TargetAt(container, x, y);
    const Point p = Local(target, &container, x, y);
    // Meaningful only for a press or release; for a move e[2] is the x position, and that case
    // does not use the button.
    const auto button = static_cast<MouseButton>(e[2]);
    switch (kind) {
        case EventKind::MouseDown:
            // Recorded before the handler runs, because a handler may pump messages itself and a
            // release handled in there must find this press. A press of another button replaces a
            // left one and disarms it, so no click follows.
            press = Press{target, button == MouseButton::Left};
            detail::Fire(target->OnMouseDown, button, p.x, p.y);
            break;
        case EventKind::MouseMove:
            detail::Fire(target->OnMouseMove, p.x, p.y);
            break;
        case EventKind::MouseUp:
            if (press.armed && press.target == target && button == MouseButton::Left)
                detail::Fire(target->OnClick);
            press = Press{};
            break;
        default:
            break;
    }
}

}  // namespace

void detail::HandleEvent(const int (&e)[5]) {
    const auto kind = static_cast<EventKind>(e[0]);
    WinControl* control = ControlOf(e[1]);
    // An event can still be queued when its control is gone; it is dropped here.
    if (!control) return;
    switch (kind) {
        case EventKind::Activate:
            // A page covering the window keeps the focus the activation gave.
            if (auto* form = dynamic_cast<Form*>(control)) {
                Fire(form->OnActivate);
                CoverWithShownPage(*form);
            }
            return;
        case EventKind::Resolution:
            ContainerWidget::Resharpen();
            return;
        case EventKind::Click:
            if (auto* button = dynamic_cast<Button*>(control)) button->Click();
            return;
        case EventKind::TextInput:
            // SetText compares with the text it holds and raises OnChange only when they differ.
            // TakeText frees the buffer that page_text returns.
            if (auto* edit = dynamic_cast<Edit*>(control)) edit->SetText(TakeText(page_text(e[1])));
            return;
        case EventKind::CheckChange:
            // A radio button reports only the one that became checked.
            if (dynamic_cast<CheckBox*>(control) || e[2]) Fire(control->OnClick);
            return;
        case EventKind::ScrollInput:
            // The position in e[2] is not passed on, since ScrollBar::Position reads it from the
            // page.
            if (auto* bar = dynamic_cast<ScrollBar*>(control)) Fire(bar->OnChange);
            return;
        case EventKind::KeyDown:
            if (auto* panel = dynamic_cast<Panel*>(control))
                Fire(panel->OnKey, NavigationKey(e[2]));
            return;
        case EventKind::SpinArrow:
            if (auto* spinner = dynamic_cast<UpDown*>(control))
                e[2] ? spinner->ClickDown() : spinner->ClickUp();
            return;
        case EventKind::MouseDown:
        case EventKind::MouseMove:
        case EventKind::MouseUp:
            // Only containers look for a control under the point. Any other windowed control takes
            // the position as it comes, and a release on it raises nothing.
            if (auto* container = dynamic_cast<Container*>(control)) {
                OnContainer(kind, *container, e);
            } else if (kind == EventKind::MouseDown) {
                Fire(control->OnMouseDown, static_cast<MouseButton>(e[2]), e[3], e[4]);
            } else if (kind == EventKind::MouseMove) {
                Fire(control->OnMouseMove, e[2], e[3]);
            }
            return;
    }
}

}  // namespace plat
