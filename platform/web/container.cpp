// The elements of containers: a <div> with the canvas of the surface, the
// colour the windowed children take, the group box's name for a screen
// reader.
#include "platform/controls.h"
#include "platform/toolkit.h"
#include "platform/web/container_widget.h"
#include "platform/web/page.h"

namespace plat {

void detail::ShowContainerColor(Container& container) {
    page_set_color(ElementOf(&container), CssColor(container.Color()));
    if (!container.Parent()) page_set_page_background(CssColor(container.Color()));
}

void detail::SurfaceRepainting(const Bitmap& surface, const Rect& r) {
    if (const int id = SurfaceElement(surface))
        page_forget_device(id, r.left, r.top, r.right, r.bottom);
}

void Container::Invalidate(const Rect& r) {
    ContainerWidget::MarkDirty(*this, r);
}

Panel::Panel(std::string name, Container* parent, Rect bounds)
    : Container(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::Container);
    ContainerWidget::SyncSurface(*this);
}

void Panel::TakeKeys() {
    page_take_keys(detail::ElementOf(this));
}

GroupBox::GroupBox(std::string name, Container* parent, Rect bounds)
    : Container(std::move(name), parent, bounds) {
    captionFont = parent->ChildFont();
    detail::AttachElement(*this, detail::ElementKind::Container);
    ContainerWidget::SyncSurface(*this);
}

void GroupBox::SetCaption(const std::string& text) {
    caption_ = text;
    SetAccessibleName(text);
    RepaintRect(Surface().Bounds());
}

}  // namespace plat
