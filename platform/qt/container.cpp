// The windows of containers: the widget that shows the surface, the colour
// its windowed children take, the group box's name for a screen reader.
#include "platform/controls.h"
#include "platform/qt/container_widget.h"
#include "platform/qt/device_surface.h"
#include "platform/qt/focus_frame.h"
#include "platform/qt/qt_bridge.h"
#include "platform/toolkit.h"

namespace plat {

void detail::ShowContainerColor(Container& container) {
    // Windowed children without a colour of their own (check and radio
    // buttons) show the container's colour.
    SetWidgetColor(container.Widget(), QPalette::Window, container.Color());
}

void detail::SurfaceRepainting(const Bitmap& surface, const Rect& r) {
    if (auto* device = DeviceSurface::Of(surface)) device->Forget(r);
}

void Container::Invalidate(const Rect& r) {
    static_cast<ContainerWidget*>(widget_)->MarkDirty(r);
}

Panel::Panel(std::string name, Container* parent, Rect bounds)
    : Container(std::move(name), parent, bounds) {
    Attach(new ContainerWidget(this, parent->Widget()));
    static_cast<ContainerWidget*>(widget_)->SyncSurface();
}

void Panel::TakeKeys() {
    widget_->setFocusPolicy(Qt::StrongFocus);
    AddFocusFrame(widget_, Parent());
}

GroupBox::GroupBox(std::string name, Container* parent, Rect bounds)
    : Container(std::move(name), parent, bounds) {
    captionFont = parent->ChildFont();
    Attach(new ContainerWidget(this, parent->Widget()));
    static_cast<ContainerWidget*>(widget_)->SyncSurface();
}

void GroupBox::SetCaption(const std::string& text) {
    caption_ = text;
    widget_->setAccessibleName(detail::ToQString(text));
    RepaintRect(Surface().Bounds());
}

}  // namespace plat
