#include "platform/design_font.h"

namespace plat {

namespace {

// The substitutes set text narrower or wider than the design fonts. Each
// label of the window tables is as wide as its design text; these horizontal
// stretches (per cent, per design font) bring the labels' texts to those
// widths. Fonts not listed keep their own width.
struct DesignStretch {
    const char* family;
    int height;
    bool bold;
    int percent;
};
constexpr DesignStretch kDesignStretches[] = {
    {"MS Sans Serif", 13, true, 110},
    {"Symbol", 12, true, 80},
    {"Wingdings 2", 24, true, 90},
};

}  // namespace

std::string FaceOf(const Font& font) {
    if (font.family == "MS Sans Serif") return "Liberation Sans";
    if (font.family == "Symbol" || font.family == "Wingdings 2") return "DejaVu Sans";
    return font.family;
}

int StretchOf(const Font& font) {
    for (const DesignStretch& s : kDesignStretches) {
        if (font.family == s.family && font.height == s.height && font.bold == s.bold)
            return s.percent;
    }
    return 100;
}

}  // namespace plat
