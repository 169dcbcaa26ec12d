// The rules of the windowed controls that hold on every toolkit: what the
// parent repaints when a control moves or hides, where the focus goes
// when the focused control hides, and what the user can see after a move.
#include "platform/controls.h"
#include "platform/toolkit.h"

namespace plat {

namespace {

// Where a focused control was just hidden. The control shown at the same
// place (the other one of two buttons lying on each other), already or
// before the window waits for its next event, takes the focus over.
struct VacatedPlace {
    const Container* parent = nullptr;
    Rect bounds;
} vacated;

}  // namespace

void WinControl::SetBounds(int left, int top, int width, int height) {
    const Rect old = bounds_;
    Control::SetBounds(left, top, width, height);
    if (bounds_ == old) return;
    detail::PlaceWindow(*this);
    if (parent_) parent_->KeepSight();
    if (auto* container = dynamic_cast<Container*>(this)) container->KeepSight();
    // The part of the old area this control no longer covers shows the
    // parent's own painting again.
    if (parent_ && visible_ && bounds_.Intersect(old) != old) parent_->RepaintRect(old);
}

void WinControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    Control::SetVisible(visible);
    if (!visible && detail::DropFocus(*this)) {
        vacated = VacatedPlace{parent_, bounds_};
        detail::AfterPendingMessages([] { vacated = VacatedPlace{}; });
        for (Control* sibling : parent_->Children()) {
            auto* heir = dynamic_cast<WinControl*>(sibling);
            if (heir && heir != this && heir->Visible() && heir->BoundsRect() == bounds_) {
                vacated = VacatedPlace{};
                heir->SetFocus();
                break;
            }
        }
    }
    detail::ShowWindow(*this, visible);
    if (parent_) parent_->KeepSight();
    if (visible && parent_ && vacated.parent == parent_ && vacated.bounds == bounds_) {
        vacated = VacatedPlace{};
        SetFocus();
    }
    if (parent_ && !visible) parent_->RepaintRect(bounds_);
    // A window that appears is painted anew: what was drawn on it before is gone.
    if (auto* container = dynamic_cast<Container*>(this); container && visible)
        container->RepaintRect(container->Surface().Bounds());
}

void WinControl::SetEnabled(bool enabled) {
    Control::SetEnabled(enabled);
    if (!enabled) detail::DropFocus(*this);
    detail::EnableWindow(*this, enabled);
}

}  // namespace plat
