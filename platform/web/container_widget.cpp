#include "platform/web/container_widget.h"

#include <map>

#include "platform/web/page.h"

namespace plat {

namespace {

// The part of each container's surface not yet shown.
std::map<Container*, Rect>& Dirty() {
    static std::map<Container*, Rect> dirty;
    return dirty;
}

// The element of each container's surface.
std::map<const Bitmap*, int>& Elements() {
    static std::map<const Bitmap*, int> elements;
    return elements;
}

}  // namespace

void ContainerWidget::SyncSurface(Container& container) {
    Elements()[&container.surface_] = detail::ElementOf(&container);
    container.ResizeSurface(container.Width(), container.Height());
}

void ContainerWidget::MarkDirty(Container& container, const Rect& r) {
    const Rect c = r.Intersect(container.surface_.Bounds());
    if (c.Empty()) return;
    Rect& dirty = Dirty()[&container];
    dirty = dirty.Union(c);
}

void ContainerWidget::Flush() {
    for (const auto& [container, r] : Dirty()) {
        const Bitmap& s = container->surface_;
        page_show_surface(detail::ElementOf(container), s.Data(), s.Width(), s.Height(), r.left,
                          r.top, r.right, r.bottom);
    }
    Dirty().clear();
}

void ContainerWidget::Forget(const Container& container) {
    Dirty().erase(const_cast<Container*>(&container));
    Elements().erase(&container.surface_);
}

Control* ContainerWidget::TargetAt(const Container& container, int x, int y) {
    if (Control* graphic = container.GraphicAt(x, y)) return graphic;
    return const_cast<Container*>(&container);
}

int detail::SurfaceElement(const Bitmap& bitmap) {
    const auto it = Elements().find(&bitmap);
    return it == Elements().end() ? 0 : it->second;
}

void detail::ShowSurfaces() {
    ContainerWidget::Flush();
}

}  // namespace plat
