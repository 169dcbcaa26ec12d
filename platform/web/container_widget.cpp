/*
 * Keeps two maps keyed to the containers: which element shows which surface, and which rectangle
 * of it still has to be shown. SyncSurface fills the first, MarkDirty grows the second, and Flush
 * sends the rectangles to the page and empties it. Both hold plain pointers, so Forget has to run
 * before a container's memory is gone.
 */
#include "platform/web/container_widget.h"

#include <map>
#include <vector>

#include "platform/web/page.h"

namespace plat {

namespace {

// The part of each container's surface not yet shown, by the container's
// element.
struct DirtyPart {
    Container* container;
    Rect part;
};
std::map<int, DirtyPart>& Dirty() {
    static std::map<int, DirtyPart> dirty;
    return dirty;
}

// The element of each container's surface.
std::map<const Bitmap*, int>& Elements() {
    static std::map<const Bitmap*, int> elements;
    return elements;
}

}  // namespace

void ContainerWidget::SyncSurface(Container& container) {
    // Entered before the resize, so that repainting during it can already find the element.
    Elements()[&container.surface_] = detail::ElementOf(&container);
    container.ResizeSurface(container.Width(), container.Height());
}

void ContainerWidget::MarkDirty(Container& container, const Rect& r) {
    const Rect c = r.Intersect(container.surface_.Bounds());
    if (c.Empty()) return;
    DirtyPart& dirty = Dirty()[detail::ElementOf(&container)];
    dirty.container = &container;
    // One rectangle per container: marks in two opposite corners also cover everything between
    // them.
    dirty.part = dirty.part.Union(c);
}

void ContainerWidget::Flush() {
    for (const auto& [id, dirty] : Dirty()) {
        const Bitmap& s = dirty.container->surface_;
        const Rect& r = dirty.part;
        page_show_surface(id, s.Data(), s.Width(), s.Height(), r.left, r.top, r.right, r.bottom);
    }
    Dirty().clear();
}

void ContainerWidget::Resharpen() {
    // Collected first, so that nothing the repainting sets off can disturb the walk over Elements.
    std::vector<Container*> containers;
    for (const auto& [bitmap, element] : Elements())
        if (auto* container = dynamic_cast<Container*>(detail::ControlOf(element)))
            containers.push_back(container);
    for (Container* container : containers) {
        MarkDirty(*container, container->surface_.Bounds());
        for (Control* child : container->Children()) {
            const bool sharp = dynamic_cast<Label*>(child) || dynamic_cast<Image*>(child);
            if (sharp && child->Visible()) container->RepaintRect(child->BoundsRect());
        }
    }
}

void ContainerWidget::Forget(int element) {
    Dirty().erase(element);
    // Searched by element, because the surface that is the key can no longer be asked of its
    // container.
    std::erase_if(Elements(), [element](const auto& entry) { return entry.second == element; });
}

Control* ContainerWidget::TargetAt(const Container& container, int x, int y) {
    if (Control* graphic = container.GraphicAt(x, y)) return graphic;
    return const_cast<Container*>(&container);
}

int detail::SurfaceElement(const Bitmap& bitmap) {
    const auto it = Elements().find(&bitmap);
    // 0 stands for a bitmap that is no container's surface; SurfaceRepainting relies on it.
    return it == Elements().end() ? 0 : it->second;
}

void detail::ShowSurfaces() {
    ContainerWidget::Flush();
}

}  // namespace plat
