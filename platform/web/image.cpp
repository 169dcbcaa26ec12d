// Pictures for the image: scaled smoothly by the browser's canvas. The page
// shows pictures at their own pixels: it has no sharp versions to draw.
#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat::detail {

Bitmap ScalePicture(const Bitmap& picture, int width, int height) {
    Bitmap scaled(width, height);
    page_scale_picture(picture.Data(), picture.Width(), picture.Height(), width, height,
                       scaled.Data());
    return scaled;
}

void DrawSharpPicture(Bitmap&, const Rect&, const Rect&, const Bitmap&) {}

}  // namespace plat::detail
