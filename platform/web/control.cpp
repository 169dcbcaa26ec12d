// The windowed controls as DOM elements: each control's element by its id,
// bounds, visibility, enabling, focus, names and the tab order.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/design_font.h"
#include "platform/toolkit.h"
#include "platform/web/container_widget.h"
#include "platform/web/page.h"
#include "platform/window_def.h"

namespace plat {

namespace {

// Element id -> control, and back.
std::vector<WinControl*>& Controls() {
    // Slot 0 stays null, since id 0 means no element, as for the parent of a top-level control.
    static std::vector<WinControl*> controls{nullptr};
    return controls;
}
std::unordered_map<const WinControl*, int>& Elements() {
    static std::unordered_map<const WinControl*, int> elements;
    return elements;
}

// The windowed controls in their tab order.
std::vector<WinControl*>& TabOrder() {
    // Holds just the controls that were passed to SetTabAfter, not every windowed control.
    static std::vector<WinControl*> order;
    return order;
}

void NumberTabs() {
    int index = 1;
    for (WinControl* control : TabOrder()) page_set_tab_index(detail::ElementOf(control), index++);
}

}  // namespace

WinControl* detail::ControlOf(int id) {
    // Null for 0, for an id beyond the table and for a control already destroyed, so callers have
    // to check.
    return id > 0 && id < int(Controls().size()) ? Controls()[id] : nullptr;
}

int detail::ElementOf(const WinControl* control) {
    // Throws std::out_of_range for a control without an element, that is before AttachElement or
    // after its destruction.
    return Elements().at(control);
}

// Called from the constructors of the concrete controls, before anything that needs ElementOf. The
// parent must have its element already, or looking it up throws.
void detail::AttachElement(WinControl& control, detail::ElementKind kind) {
    const Container* parent = control.Parent();
    const int id = page_create(static_cast<int>(kind), parent ? detail::ElementOf(parent) : 0,
                               control.Name().c_str());
    // Grows the table but never shrinks it: id 7 in a table of 3 makes it 8 long, with slots 3 to
    // 6 null.
    Controls().resize(std::max<std::size_t>(Controls().size(), id + 1));
    Controls()[id] = &control;
    Elements()[&control] = id;
    const Rect b = control.BoundsRect();
    page_set_bounds(id, b.left, b.top, b.Width(), b.Height());
    // A control without a parent is not given its visibility here.
    if (parent) page_set_visible(id, control.Visible());
}

void detail::SetElementFont(int id, const Font& font) {
    page_set_font(id, FaceOf(font).c_str(), font.height, font.bold, CssColor(font.color),
                  StretchOf(font));
}

// Creates no element yet: its kind is known only to the derived constructor, which attaches it.
WinControl::WinControl(std::string name, Container* parent, Rect bounds)
    : Control(std::move(name), parent, bounds) {}

// Runs after the derived parts are gone. The element is looked up first and its map entry erased
// last, because the steps between still use the id; a control that never got an element has
// nothing to undo.
WinControl::~WinControl() {
    const auto found = Elements().find(this);
    if (found == Elements().end()) return;
    ContainerWidget::Forget(found->second);
    auto& order = TabOrder();
    // The others keep their numbers: after 1, 2, 3 loses its 2, the order of 1 and 3 still holds.
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    page_destroy(found->second);
    Controls()[found->second] = nullptr;
    Elements().erase(found);
}

void detail::PlaceWindow(WinControl& control) {
    const Rect b = control.BoundsRect();
    page_set_bounds(ElementOf(&control), b.left, b.top, b.Width(), b.Height());
    if (auto* container = dynamic_cast<Container*>(&control))
        ContainerWidget::SyncSurface(*container);
}

void detail::ShowWindow(WinControl& control, bool visible) {
    page_set_visible(ElementOf(&control), visible);
    FollowPages(control);
}

void detail::EnableWindow(WinControl& control, bool enabled) {
    page_set_enabled(ElementOf(&control), enabled);
}

void detail::ShowSight(WinControl& control) {
    page_set_in_sight(ElementOf(&control), control.InSight());
}

void detail::GiveFocusBack(WinControl& control) {
    page_give_focus_back(ElementOf(&control));
}

bool detail::DropFocus(WinControl& control) {
    return page_blur(ElementOf(&control)) != 0;
}

// A control the user cannot see does not take the focus.
void WinControl::SetFocus() {
    // The parents are checked as well, so a control visible within its own panel is still refused
    // while that panel is covered.
    if (detail::WithinSight(*this)) page_focus(detail::ElementOf(this));
}

bool WinControl::Focused() const {
    return page_focused(detail::ElementOf(this)) != 0;
}

void WinControl::SetAccessibleName(const std::string& name) {
    page_set_accessible_name(detail::ElementOf(this), name.c_str());
}

// Moves `control` directly behind `before` and renumbers all. With the order A, B, C, the call for
// A and C first takes C out, then puts it behind A: A, C, B get 1, 2, 3.
void SetTabAfter(WinControl* before, WinControl* control) {
    auto& order = TabOrder();
    order.erase(std::remove(order.begin(), order.end(), control), order.end());
    auto at = std::find(order.begin(), order.end(), before);
    // A `before` not yet in the order joins at its end, so the first call of all enters both
    // controls. The iterator is taken anew because push_back may move the elements.
    if (at == order.end()) {
        order.push_back(before);
        at = order.end() - 1;
    }
    order.insert(at + 1, control);
    NumberTabs();
}

}  // namespace plat
