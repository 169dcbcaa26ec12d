// Text measured and drawn with the embedded fonts through the browser's
// canvas (page.js), at the stretch of the design font; on a container's
// surface also at the screen's resolution.
#include <cstdlib>
#include <string>

#include "platform/design_font.h"
#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat::detail {

namespace {

// The CSS font of a design font: the embedded face at the pixel height.
std::string Css(const Font& font) {
    return std::string(font.bold ? "bold " : "") + std::to_string(font.height) + "px \"" +
           FaceOf(font) + "\"";
}

}  // namespace

TextSize MeasureText(const Font& font, const std::string& text, int wrapWidth) {
    int size[2] = {0, 0};
    page_measure_text(Css(font).c_str(), StretchOf(font), text.c_str(), wrapWidth, size);
    return TextSize{size[0], size[1]};
}

void DrawText(Bitmap& bitmap, const Rect& clip, const Rect& box, const Font& font,
              const std::string& text, bool wordWrap) {
    const Rect c = clip.Intersect(box).Intersect(bitmap.Bounds());
    if (c.Empty() || text.empty()) return;
    page_draw_text(SurfaceElement(bitmap), bitmap.Data(), bitmap.Width(), bitmap.Height(),
                   Css(font).c_str(), StretchOf(font), text.c_str(), wordWrap ? box.Width() : 0,
                   CrispOf(font), CssColor(font.color), box.left, box.top, c.left, c.top, c.right,
                   c.bottom);
}

std::string TakeText(char* text) {
    std::string taken = text ? text : "";
    std::free(text);
    return taken;
}

}  // namespace plat::detail
