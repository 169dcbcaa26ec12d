#pragma once
// The orbit view's mapping: 200 pixels per astronomical unit, the Sun at
// pixel (338, 375), x to the right and y upwards.
#include "platform/raster.h"

namespace tramonta {

inline plat::Point MapToOrbitPixel(long double x, long double y) {
    const long double column = x / 1.496e11L * 200 + 338;
    const long double row = 375 - y / 1.496e11L * 200;
    return plat::Point{plat::SaturatePixel(column), plat::SaturatePixel(row)};
}

}  // namespace tramonta
