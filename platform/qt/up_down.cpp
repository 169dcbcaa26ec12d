// The up-down spinner: two arrow buttons on top of each other, no box.
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/focus_frame.h"
#include "platform/qt/qt_bridge.h"
#include "platform/toolkit.h"

namespace plat {

namespace {

// Reached by Tab and by a click; the Up and Down keys click its arrows.
class UpDownWidget : public QWidget {
  public:
    // The parent widget owns this one, which in turn owns both buttons through Qt's parent links,
    // so nothing here deletes them. The control is only pointed to and must outlive any click or
    // key press.
    UpDownWidget(QWidget* parent, UpDown* control)
        : QWidget(parent),
          control_(control),
          up_(new QToolButton(this)),
          down_(new QToolButton(this)) {
        setFocusPolicy(Qt::StrongFocus);
        for (auto [button, arrow] :
             {std::pair{up_, Qt::UpArrow}, std::pair{down_, Qt::DownArrow}}) {
            button->setArrowType(arrow);
            // Clicking an arrow must not take the focus into the button, because the Up and Down
            // keys are handled in this widget's keyPressEvent.
            button->setFocusPolicy(Qt::NoFocus);
        }
        // Passing `this` as the context ends the connection when the widget is destroyed.
        QObject::connect(up_, &QToolButton::clicked, this, [control] { control->ClickUp(); });
        QObject::connect(down_, &QToolButton::clicked, this, [control] { control->ClickDown(); });
    }

    UpDown* Control() const { return control_; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        const int w = event->size().width(), h = event->size().height();
        up_->setGeometry(0, 0, w, h / 2);
        // The lower button takes the odd pixel: a height of 25 gives 12 above and 13 below,
        // leaving no gap.
        down_->setGeometry(0, h / 2, w, h - h / 2);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Up) {
            control_->ClickUp();
        } else if (event->key() == Qt::Key_Down) {
            control_->ClickDown();
        } else {
            // The base class ignores the keys it has no use for, so they travel on to the parent
            // widget.
            QWidget::keyPressEvent(event);
        }
    }

  private:
    UpDown* control_;
    QToolButton* up_;
    QToolButton* down_;
};

// A screen reader hears the spinner as one spin box with its position as
// the value within its range; its arrows are parts of it, not controls.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit UpDownAccessible(UpDownWidget* widget)
        : QAccessibleWidget(widget, QAccessible::SpinBox), control_(widget->Control()) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(control_->Position());
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast has to happen before the conversion to void*: with two base classes the value
        // interface lies at a different address than the object itself.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return control_->Position(); }
    void setCurrentValue(const QVariant&) override {}  // read only: the arrows step it
    QVariant maximumValue() const override { return control_->Max(); }
    QVariant minimumValue() const override { return control_->Min(); }
    QVariant minimumStepSize() const override { return 1; }
    // The base class would report the two tool buttons as children. This count and the three
    // lookups below must agree that there are none.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  private:
    UpDown* control_;
};

}  // namespace

namespace detail {

void ShowPosition(UpDown& spinner) {
    // Without an active accessibility client, or before the control has a widget, there is nobody
    // to tell or nothing to tell about.
    if (!QAccessible::isActive() || !spinner.Widget()) return;
    QAccessibleValueChangeEvent event(spinner.Widget(), spinner.Position());
    QAccessible::updateAccessibility(&event);
}

// Gives null for any object that is not an UpDownWidget. The class has no Q_OBJECT macro, hence
// dynamic_cast rather than qobject_cast.
QAccessibleInterface* DescribeUpDown(const QString&, QObject* object) {
    auto* widget = dynamic_cast<UpDownWidget*>(object);
    return widget ? new UpDownAccessible(widget) : nullptr;
}

}  // namespace detail

UpDown::UpDown(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    // Building the widget merely stores `this` and calls nothing on the control, which is still
    // under construction.
    Attach(new UpDownWidget(parent->Widget(), this));
    AddFocusFrame(widget_, parent);
}

}  // namespace plat
