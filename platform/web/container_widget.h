#pragma once
// The element of a container: a <div> whose <canvas> shows the container's
// surface under its windowed children. Changed parts of the surface are
// gathered and copied to the canvas once per pump of the messages. Not part
// of the programs' interface.
#include "platform/controls.h"

namespace plat {

class ContainerWidget {
  public:
    // Makes the surface follow the container's size.
    static void SyncSurface(Container& container);
    // Schedules a part of the surface to be shown.
    static void MarkDirty(Container& container, const Rect& r);
    // Copies every scheduled part onto the canvases.
    static void Flush();
    // After the window's resolution changed: every surface is shown again
    // at the new one, and the labels and pictures, drawn at the screen's
    // resolution, are painted again.
    static void Resharpen();
    // Drops what is kept for the element of a control going away (nothing
    // unless it is a container's); called as the control's own part is
    // destroyed, when it is no container any more.
    static void Forget(int element);
    // The control that receives a mouse event at (x, y) of the container:
    // the topmost visible graphic child there, else the container.
    static Control* TargetAt(const Container& container, int x, int y);
};

}  // namespace plat
