// The windowed controls on Qt widgets: bounds, visibility, enabling, focus
// and the mouse events of the widgets.
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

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

}  // namespace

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

void detail::PlaceWindow(WinControl& control) {
    control.Widget()->setGeometry(ToQRect(control.BoundsRect()));
    if (auto* view = dynamic_cast<ContainerWidget*>(control.Widget())) view->SyncSurface();
}

// A control the user cannot see has its window hidden: Qt then gives it
// neither the focus nor keys nor clicks.
void detail::ShowWindow(WinControl& control, bool visible) {
    control.Widget()->setVisible(visible && control.InSight());
}

void detail::ShowSight(WinControl& control) {
    ShowWindow(control, control.Visible());
}

void detail::EnableWindow(WinControl& control, bool enabled) {
    control.Widget()->setEnabled(enabled);
}

bool detail::DropFocus(WinControl& control) {
    QWidget* widget = control.Widget();
    QWidget* focus = widget->window()->focusWidget();
    if (!focus || (focus != widget && !widget->isAncestorOf(focus))) return false;
    focus->clearFocus();
    return true;
}

void detail::AfterPendingMessages(std::function<void()> task) {
    QTimer::singleShot(0, std::move(task));
}

// A control the user cannot see does not take the focus.
void WinControl::SetFocus() {
    if (detail::WithinSight(*this)) widget_->setFocus(Qt::OtherFocusReason);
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
