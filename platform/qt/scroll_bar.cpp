// The horizontal scroll bar.
#include <QKeyEvent>
#include <QScrollBar>

#include "platform/controls.h"
#include "platform/qt/focus_frame.h"
#include "platform/qt/qt_bridge.h"

namespace plat {

namespace {

// The classic keys: Left and Up one step back, Right and Down one step on,
// Page Up and Page Down a large step, Home and End to the ends. (Qt's scroll
// bar turns the arrow keys round.)
class HorizontalBar : public QScrollBar {
  public:
    // Reached by Tab and by a click, like every other control.
    explicit HorizontalBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                triggerAction(SliderSingleStepSub);
                break;
            case Qt::Key_Right:
            case Qt::Key_Down:
                triggerAction(SliderSingleStepAdd);
                break;
            case Qt::Key_PageUp:
                triggerAction(SliderPageStepSub);
                break;
            case Qt::Key_PageDown:
                triggerAction(SliderPageStepAdd);
                break;
            case Qt::Key_Home:
                triggerAction(SliderToMinimum);
                break;
            case Qt::Key_End:
                triggerAction(SliderToMaximum);
                break;
            default:
                QScrollBar::keyPressEvent(event);
                return;
        }
        event->accept();
    }
};

QScrollBar* View(QWidget* widget) {
    return static_cast<QScrollBar*>(widget);
}

}  // namespace

ScrollBar::ScrollBar(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    auto* bar = new HorizontalBar(parent->Widget());
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    Attach(bar);
    AddFocusFrame(bar, parent);
    // Every change of the position, by the user or by the program.
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] { detail::Fire(OnChange); });
}

int ScrollBar::Position() const {
    return View(widget_)->value();
}

void ScrollBar::SetPosition(int position) {
    View(widget_)->setValue(position);
}

void ScrollBar::SetRange(int minimum, int maximum) {
    View(widget_)->setRange(minimum, maximum);
}

void ScrollBar::SetSteps(int small, int large) {
    View(widget_)->setSingleStep(small);
    View(widget_)->setPageStep(large);
}

}  // namespace plat
