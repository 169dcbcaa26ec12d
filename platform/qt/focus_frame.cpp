/*
 * Marks the focused control with a separate ring widget, a sibling of the control, so that it can
 * lie outside the control's own rectangle. An event filter on the control moves, raises and shows
 * the ring, or hides it, as focus, geometry and visibility change. The ring belongs to the
 * control's parent widget and the filter to the control, so Qt's parent ownership frees both.
 */
#include "platform/qt/focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "platform/contrast.h"
#include "platform/controls.h"
#include "platform/qt/qt_bridge.h"

namespace plat {

namespace {

constexpr int kGap = 1;    // parent's background between control and frame
constexpr int kWidth = 2;  // the frame's lines

// The frame itself: a window-less ring over the parent, above every
// sibling, through which the mouse goes.
class Ring : public QWidget {
  public:
    Ring(QWidget* parent, const Container* owner) : QWidget(parent), owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const Rgb back = owner_->Color();
        const Rgb black{0, 0, 0}, white{255, 255, 255};
        // Equal ratios choose black. The background is read at each paint, so a changed colour
        // counts from the next repaint.
        const Rgb pen = ContrastRatio(black, back) >= ContrastRatio(white, back) ? black : white;
        QPainter p(this);
        p.setPen(Qt::NoPen);
        p.setBrush(detail::ToQColor(pen));
        const QRect r = rect();
        // Four filled bars leave the middle unpainted, so the control shows through. Without a pen
        // each bar is exactly kWidth thick.
        p.drawRect(0, 0, r.width(), kWidth);
        p.drawRect(0, r.height() - kWidth, r.width(), kWidth);
        p.drawRect(0, 0, kWidth, r.height());
        p.drawRect(r.width() - kWidth, 0, kWidth, r.height());
    }

  private:
    const Container* owner_;
};

// Shows the ring round the control while it has the focus.
class FocusWatch : public QObject {
  public:
    FocusWatch(QWidget* control, const Container* parent)
        : QObject(control), control_(control), ring_(new Ring(control->parentWidget(), parent)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
                Follow();
                break;
            case QEvent::FocusOut:
            case QEvent::Hide:
                ring_->hide();
                break;
            default:
                break;
        }
        // The control still has to handle the event itself.
        return false;
    }

  private:
    void Follow() {
        // Move, Resize and Show also reach a control without the focus, which must not get a ring.
        if (!control_->hasFocus() || !control_->isVisible()) return;
        const int m = kGap + kWidth;
        // With m = 3, a 100 by 20 control at (10, 10) gets a 106 by 26 ring at (7, 7).
        ring_->setGeometry(control_->geometry().adjusted(-m, -m, m, m));
        ring_->raise();
        ring_->show();
    }

    QWidget* control_;
    Ring* ring_;
};

}  // namespace

void AddFocusFrame(QWidget* control, const Container* parent) {
    control->installEventFilter(new FocusWatch(control, parent));
}

}  // namespace plat
