// The base of every control and of the windowed ones: bounds, visibility,
// enabling and the mouse events of Qt widgets.
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/controls.h"
#include "platform/qt/container_widget.h"
#include "platform/qt/qt_bridge.h"
#include "platform/window_def.h"

namespace plat {

namespace {

// Raises a windowed control's mouse events before its widget handles them
// (so a radio button's OnMouseDown runs while the old selection holds).
class MouseRelay : public QObject {
  public:
    MouseRelay(Control* control, QWidget* widget) : QObject(widget), control_(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isEnabled()) return false;
        switch (event->type()) {
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                detail::Fire(control_->OnMouseMove, p.x(), p.y());
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                auto* e = static_cast<QMouseEvent*>(event);
                const QPoint p = e->position().toPoint();
                if (const auto button = detail::ToMouseButton(e->button())) {
                    detail::Fire(control_->OnMouseDown, *button, p.x(), p.y());
                }
                break;
            }
            default:
                break;
        }
        return false;
    }

  private:
    Control* control_;
};

// Where a focused control was just hidden. The control shown at the same
// place (the other one of two buttons lying on each other), already or
// before the window waits for its next event, takes the focus over.
struct VacatedPlace {
    const Container* parent = nullptr;
    Rect bounds;
} vacated;

// Takes the focus from `widget` or a control inside it, so that Qt does not
// pass it on to the next control of the tab order: as in the classic
// toolkit, no control keeps it. True when the widget had it.
bool DropFocus(QWidget* widget) {
    QWidget* focus = widget->window()->focusWidget();
    if (!focus || (focus != widget && !widget->isAncestorOf(focus))) return false;
    focus->clearFocus();
    return true;
}

}  // namespace

// ---------------------------------------------------------------- Control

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

// ---------------------------------------------------------------- WinControl

WinControl::WinControl(std::string name, Container* parent, Rect bounds)
    : Control(std::move(name), parent, bounds) {}

WinControl::~WinControl() {
    delete widget_;
}

void WinControl::Attach(QWidget* widget) {
    widget_ = widget;
    widget_->setGeometry(detail::ToQRect(bounds_));
    if (!dynamic_cast<ContainerWidget*>(widget_)) {
        widget_->setMouseTracking(true);
        widget_->installEventFilter(new MouseRelay(this, widget_));
    }
    if (parent_) widget_->setVisible(visible_);
}

void WinControl::SetBounds(int left, int top, int width, int height) {
    const Rect old = bounds_;
    Control::SetBounds(left, top, width, height);
    if (bounds_ == old) return;
    widget_->setGeometry(detail::ToQRect(bounds_));
    if (auto* view = dynamic_cast<ContainerWidget*>(widget_)) view->SyncSurface();
    // The part of the old area this control no longer covers shows the
    // parent's own painting again.
    if (parent_ && visible_ && bounds_.Intersect(old) != old) parent_->RepaintRect(old);
}

void WinControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    Control::SetVisible(visible);
    if (!visible && DropFocus(widget_)) {
        vacated = VacatedPlace{parent_, bounds_};
        QTimer::singleShot(0, [] { vacated = VacatedPlace{}; });
        for (Control* sibling : parent_->Children()) {
            auto* heir = dynamic_cast<WinControl*>(sibling);
            if (heir && heir != this && heir->Visible() && heir->BoundsRect() == bounds_) {
                vacated = VacatedPlace{};
                heir->SetFocus();
                break;
            }
        }
    }
    widget_->setVisible(visible);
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
    if (!enabled) DropFocus(widget_);
    widget_->setEnabled(enabled);
}

void WinControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool WinControl::Focused() const {
    return widget_->hasFocus();
}

void WinControl::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(detail::ToQString(name));
}

void SetTabAfter(WinControl* before, WinControl* control) {
    QWidget::setTabOrder(before->Widget(), control->Widget());
}

}  // namespace plat
