#pragma once
// How the design's fonts are drawn with the embedded ones, on every toolkit.
#include <string>

#include "platform/controls.h"

namespace plat {

// The font files compiled into the programs (Qt resources under ":/fonts/",
// the page's embedded files under "/fonts/"), with the face each one is.
struct EmbeddedFont {
    const char* file;
    const char* face;
    bool bold;
};
inline constexpr EmbeddedFont EmbeddedFonts[] = {
    {"LiberationSans-Regular.ttf", "Liberation Sans", false},
    {"LiberationSans-Bold.ttf", "Liberation Sans", true},
    {"DejaVuSans.ttf", "DejaVu Sans", false},
    {"DejaVuSans-Bold.ttf", "DejaVu Sans", true},
};

// The embedded face that draws a design font: "MS Sans Serif" is drawn with
// Liberation Sans, "Symbol" and "Wingdings 2" with DejaVu Sans (the texts
// carry the real Unicode characters); other families stand for themselves.
std::string FaceOf(const Font& font);

// The horizontal stretch, in per cent, that brings the embedded face to the
// width of the design font.
int StretchOf(const Font& font);

// Small interface fonts (up to 13 pixels) are drawn crisp, without
// antialiasing, like the classic bitmap fonts.
inline bool CrispOf(const Font& font) {
    return font.height <= 13;
}

}  // namespace plat
