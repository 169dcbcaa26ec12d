// The up-down spinner's position within its range, on every toolkit; a
// screen reader is told every change.
#include <algorithm>

#include "platform/controls.h"
#include "platform/toolkit.h"

namespace plat {

void UpDown::SetRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
    detail::ShowPosition(*this);
}

void UpDown::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    detail::ShowPosition(*this);
}

void UpDown::ClickUp() {
    if (position_ < max_) ++position_;
    detail::ShowPosition(*this);
    detail::Fire(OnClick);
}

void UpDown::ClickDown() {
    if (position_ > min_) --position_;
    detail::ShowPosition(*this);
    detail::Fire(OnClick);
}

}  // namespace plat
