/*
 * Scales each colour channel to 0 to 1 and linearises it, weighs the three into a luminance, and
 * compares two luminances in a ratio that is the same for either argument order. Blending works on
 * the stored channels, without linearising them.
 */
#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// An sRGB channel back to linear light.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t Between(std::uint8_t a, std::uint8_t b, double share) {
    // The difference is a signed int, so falling channels work: 200 to 100 at share 0.25 gives
    // 175.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
}

}  // namespace

double Luminance(Rgb c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Mix(Rgb from, Rgb to, double share) {
    return Rgb{Between(from.r, to.r, share), Between(from.g, to.g, share),
               Between(from.b, to.b, share)};
}

}  // namespace plat
