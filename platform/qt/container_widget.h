#pragma once
// The Qt widget of a container: shows the container's surface, paces the
// screen updates and hands mouse events to the graphic child under the
// cursor. Not part of the programs' interface.
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/controls.h"
#include "platform/qt/device_surface.h"

namespace plat {

class ContainerWidget : public QWidget {
  public:
    ContainerWidget(Container* container, QWidget* parent);
    Container* Owner() const { return container_; }
    // Makes the surface follow the widget's size (repainting it when it changes).
    void SyncSurface();
    // Schedules a part of the surface to be shown; updates are gathered and
    // handed to Qt at most once per display frame.
    void MarkDirty(const Rect& r);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    Container* container_;

  private:
    void Flush();
    // Shows the surface through a copy at the screen's resolution when its
    // device pixel ratio is above 1 (a new copy when the ratio changes).
    void FollowRatio();
    // The control that receives a mouse event at `pos`: the topmost visible
    // graphic child there, else the container; null when a windowed child
    // lies there (the event came up from it).
    Control* TargetAt(QPoint pos) const;
    void Press(QMouseEvent* event, bool armClick);
    Rect dirty_;
    std::unique_ptr<detail::DeviceSurface> device_;
    QTimer flushTimer_;
    QElapsedTimer sinceFlush_;
    Control* captured_ = nullptr;  // gets the mouse while a button is held
    bool clickArmed_ = false;      // a left press whose release is a click
};

}  // namespace plat
