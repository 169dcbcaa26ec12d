// Pictures for the image: scaled smoothly by the browser's canvas, and drawn
// in their version at twice the resolution on a screen of high density.
#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat::detail {

Bitmap ScalePicture(const Bitmap& picture, int width, int height) {
    Bitmap scaled(width, height);
    page_scale_picture(picture.Data(), picture.Width(), picture.Height(), width, height,
                       scaled.Data());
    return scaled;
}

void DrawSharpPicture(Bitmap& surface, const Rect& part, const Rect& box, const Bitmap& twice) {
    const Rect c = part.Intersect(surface.Bounds());
    const int id = SurfaceElement(surface);
    if (c.Empty() || id == 0) return;
    page_draw_sharp_picture(id, surface.Data(), surface.Width(), surface.Height(), c.left, c.top,
                            c.right, c.bottom, box.left, box.top, box.Width(), box.Height(),
                            twice.Data(), twice.Width(), twice.Height());
}

}  // namespace plat::detail
