#pragma once
// The pixels of the orbit view and the zoom window: where the planets and the
// probe were drawn, the zoom scale and which planet the zoom follows, with the
// orbit view's mapping from metres to pixels.
#include "platform/raster.h"
#include "tramonta/model/mission_state.h"

namespace tramonta {

// The orbit view: 200 pixels per astronomical unit, the Sun at pixel
// (338, 375), x to the right and y upwards.
inline constexpr long double OrbitPixelsPerAU = 200;
inline constexpr int SunPx = 338, SunPy = 375;

inline plat::Point MapToOrbitPixel(long double x, long double y) {
    const long double column = x / AU * OrbitPixelsPerAU + SunPx;
    const long double row = SunPy - y / AU * OrbitPixelsPerAU;
    return plat::Point{plat::SaturatePixel(column), plat::SaturatePixel(row)};
}

// The view's pixel state; the window owns one.
struct ViewState {
    int EarthPx = 0, EarthPy = 0, MarsPx = 0, MarsPy = 0;
    int ProbePx = 0, ProbePy = 0;
    int ZoomScale = 0;
    // Flags, one byte holding 0 or 1: the zoom window follows Mars or the Earth.
    unsigned char MarsZoomOn = 0;
    unsigned char EarthZoomOn = 0;
};

}  // namespace tramonta
