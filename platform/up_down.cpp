// The up-down spinner's position within its range, on every toolkit.
#include "platform/controls.h"
#include "platform/toolkit.h"

namespace plat {

void UpDown::SetRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
}

void UpDown::ClickUp() {
    if (position_ < max_) ++position_;
    detail::Fire(OnClick);
}

void UpDown::ClickDown() {
    if (position_ > min_) --position_;
    detail::Fire(OnClick);
}

}  // namespace plat
