/*
 * Shows a container's drawing surface in a Qt widget and turns Qt's input into the toolkit's
 * events. Parts marked dirty gather in one rectangle until a timer passes it to Qt; the paint
 * event then reads the surface, directly or through a copy at the screen's resolution. A mouse
 * press picks a target control, which keeps receiving the moves until the last button is up, and
 * the release decides whether it was a click.
 */
#include "platform/qt/container_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "platform/qt/qt_bridge.h"

namespace plat {

namespace {

// Screen updates are handed to Qt at most this often (about the display's
// frame rate), however often a running simulation draws.
constexpr int kFrameMs = 15;

// Client coordinates of `control` for a point of its container's widget.
QPoint Local(const Control* control, const Container* container, QPoint pos) {
    // The container's own Left and Top are in its parent's coordinates, so they must not be
    // subtracted. For a child at (30, 20), the point (35, 22) becomes (5, 2).
    if (control == container) return pos;
    return pos - QPoint(control->Left(), control->Top());
}

}  // namespace

ContainerWidget::ContainerWidget(Container* container, QWidget* parent)
    : QWidget(parent), container_(container) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    flushTimer_.setSingleShot(true);
    QObject::connect(&flushTimer_, &QTimer::timeout, this, [this] { Flush(); });
    sinceFlush_.start();
    FollowRatio();
}

void ContainerWidget::FollowRatio() {
    const double ratio = devicePixelRatioF();
    if (ratio <= 1) {
        device_.reset();
    } else if (!device_ || device_->Ratio() != ratio) {
        // The destructor removes whatever copy is registered for the surface. Plain assignment
        // would build the new copy first, and the old one's destructor would then unregister it.
        device_.reset();  // one copy per surface at a time
        device_ = std::make_unique<detail::DeviceSurface>(container_->surface_, ratio);
    }
}

void ContainerWidget::SyncSurface() {
    container_->ResizeSurface(width(), height());
}

void ContainerWidget::MarkDirty(const Rect& r) {
    const Rect c = r.Intersect(container_->surface_.Bounds());
    if (c.Empty()) return;
    dirty_ = dirty_.Union(c);
    // The timer waits for the rest of the frame: 10 ms after the last flush it is set to 5 ms,
    // after 40 ms to 0. While it runs, further calls only enlarge the rectangle, so steady drawing
    // cannot keep postponing the flush.
    if (flushTimer_.isActive()) return;
    flushTimer_.start(std::max<qint64>(0, kFrameMs - sinceFlush_.elapsed()));
}

void ContainerWidget::Flush() {
    if (!dirty_.Empty()) update(detail::ToQRect(dirty_));
    dirty_ = Rect{};
    sinceFlush_.restart();
}

void ContainerWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The window may have moved to a screen with another ratio since the last paint.
    FollowRatio();
    if (device_) {
        for (const QRect& r : event->region())
            device_->Update(Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        // The image is drawn whole, but only the parts in the region were just updated; the clip
        // keeps outdated pixels off the screen.
        painter.setClipRegion(event->region());
        painter.drawImage(QPointF(0, 0), device_->Image());
        return;
    }
    Bitmap& surface = container_->surface_;
    const QImage image = detail::WrapBitmap(surface);
    const QRect shown = image.rect();
    for (const QRect& r : event->region()) {
        const QRect part = r.intersected(shown);
        if (!part.isEmpty()) painter.drawImage(part.topLeft(), image, part);
        // A widget larger than its surface for a moment (before the resize
        // reached it): the rest in the container's colour.
        if (part != r) {
            const QRegion rest = QRegion(r).subtracted(QRegion(part));
            for (const QRect& q : rest) painter.fillRect(q, detail::ToQColor(container_->Color()));
        }
    }
}

void ContainerWidget::resizeEvent(QResizeEvent*) {
    SyncSurface();
}

Control* ContainerWidget::TargetAt(QPoint pos) const {
    if (childAt(pos)) return nullptr;
    if (Control* graphic = container_->GraphicAt(pos.x(), pos.y())) return graphic;
    return container_;
}

void ContainerWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    Control* target = captured_ ? captured_ : TargetAt(pos);
    if (!target) {
        event->ignore();
        return;
    }
    const QPoint p = Local(target, container_, pos);
    detail::Fire(target->OnMouseMove, p.x(), p.y());
}

void ContainerWidget::Press(QMouseEvent* event, bool armClick) {
    const QPoint pos = event->position().toPoint();
    Control* target = TargetAt(pos);
    if (!target) {
        event->ignore();
        return;
    }
    captured_ = target;
    // A second button pressed meanwhile disarms the click unless it is the left one: left down,
    // right down, left up raises no OnClick.
    clickArmed_ = armClick && event->button() == Qt::LeftButton;
    const QPoint p = Local(target, container_, pos);
    if (const auto button = detail::ToMouseButton(event->button())) {
        detail::Fire(target->OnMouseDown, *button, p.x(), p.y());
    }
}

void ContainerWidget::mousePressEvent(QMouseEvent* event) {
    Press(event, true);
}

void ContainerWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a double click as this event, so a double click raises
    // OnMouseDown twice but OnClick once.
    Press(event, false);
}

void ContainerWidget::mouseReleaseEvent(QMouseEvent* event) {
    Control* target = captured_;
    const bool click = clickArmed_ && event->button() == Qt::LeftButton;
    // buttons() no longer contains the button being released, so the capture lasts until the last
    // one is up.
    if (event->buttons() == Qt::NoButton) captured_ = nullptr;
    if (!target) {
        event->ignore();
        return;
    }
    if (!click) return;
    clickArmed_ = false;
    const QPoint p = Local(target, container_, event->position().toPoint());
    // Letting go outside the control cancels the click; with a width of 20, x from 0 to 19 is
    // inside.
    if (QRect(0, 0, target->Width(), target->Height()).contains(p)) detail::Fire(target->OnClick);
}

// A panel that takes keys gets its arrows and Return (either Enter key);
// every other key goes on to the window.
void ContainerWidget::keyPressEvent(QKeyEvent* event) {
    auto* panel = dynamic_cast<Panel*>(container_);
    std::optional<NavigationKey> key;
    switch (event->key()) {
        case Qt::Key_Left:
            key = NavigationKey::Left;
            break;
        case Qt::Key_Right:
            key = NavigationKey::Right;
            break;
        case Qt::Key_Up:
            key = NavigationKey::Up;
            break;
        case Qt::Key_Down:
            key = NavigationKey::Down;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = NavigationKey::Return;
            break;
        default:
            break;
    }
    if (!panel || !panel->OnKey || !key) {
        QWidget::keyPressEvent(event);
        return;
    }
    detail::Fire(panel->OnKey, *key);
}

}  // namespace plat
