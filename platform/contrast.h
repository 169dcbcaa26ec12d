#pragma once
// How well one colour reads on another: the contrast ratio of the web
// accessibility guidelines, from 1 (the same luminance) to 21 (black on white).
#include "platform/raster.h"

namespace plat {

// The least ratio at which normal text counts as readable (level AA).
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(Rgb c);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two.
double ContrastRatio(Rgb a, Rgb b);

// The colour `share` of the way from `from` to `to` (0 gives `from`).
Rgb Mix(Rgb from, Rgb to, double share);

}  // namespace plat
