// Which windowed controls the user can see. A folded panel cuts its lower
// controls off, and a notice shown over a box hides the box whole; what
// cannot be seen must not take the keyboard either, or a pupil's Tab and
// Space act on controls nobody sees.
#include "platform/controls.h"
#include "platform/toolkit.h"

namespace plat {

namespace {

bool Covers(const Rect& over, const Rect& under) {
    return over.left <= under.left && over.top <= under.top && over.right >= under.right &&
           over.bottom >= under.bottom;
}

bool Outside(const Rect& r, int width, int height) {
    return r.left >= width || r.top >= height || r.right <= 0 || r.bottom <= 0;
}

}  // namespace

void Container::KeepSight() {
    // The form's own area scrolls on a small screen: nothing in it is cut off.
    const auto* form = dynamic_cast<const Form*>(this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        auto* child = dynamic_cast<WinControl*>(children_[i]);
        if (!child) continue;
        const Rect r = child->BoundsRect();
        bool seen = form || !Outside(r, Width(), Height());
        // Only boxes cover; two buttons taking turns at one place do not.
        // An information page keeps the keyboard by its own rule.
        for (std::size_t j = i + 1; seen && j < children_.size(); ++j) {
            const auto* over = dynamic_cast<const Container*>(children_[j]);
            if (over && over->Visible() && !(form && form->IsPage(over)) &&
                Covers(over->BoundsRect(), r))
                seen = false;
        }
        if (seen == child->inSight_) continue;
        child->inSight_ = seen;
        if (!seen) detail::GiveFocusBack(*child);
        detail::ShowSight(*child);
    }
}

bool detail::WithinSight(const WinControl& control) {
    for (const WinControl* c = &control; c; c = c->Parent())
        if (!c->InSight()) return false;
    return true;
}

}  // namespace plat
