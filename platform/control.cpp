// The base of every control: its place among its parent's children, its
// bounds, visibility and enabling as the toolkit-free record of them.
#include <algorithm>

#include "platform/controls.h"

namespace plat {

Control::Control(std::string name, Container* parent, Rect bounds)
    : name_(std::move(name)), parent_(parent), bounds_(bounds) {
    if (parent_) parent_->children_.push_back(this);
}

Control::~Control() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

void Control::SetBounds(int left, int top, int width, int height) {
    bounds_ = Rect{left, top, left + width, top + height};
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
}

}  // namespace plat
