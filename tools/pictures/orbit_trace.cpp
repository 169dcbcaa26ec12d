/*
 * Steps through the days, recomputes the planets in one reused mission state and stores their
 * mapped positions.
 */
#include "tools/pictures/orbit_trace.h"

#include "tramonta/model/ephemerides.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/view/view_state.h"

namespace pictures {

namespace {
// The orbit view's mapping without its final rounding.
MappedPoint Map(long double x, long double y) {
    using namespace tramonta;
    // The row is subtracted because rows grow downwards while y grows upwards.
    return MappedPoint{x / AU * OrbitPixelsPerAU + SunPx, SunPy - y / AU * OrbitPixelsPerAU};
}
}  // namespace

OrbitTraces TraceOrbits(double firstJD, double lastJD, double step) {
    tramonta::MissionState m;
    OrbitTraces traces;
    for (long i = 0;; ++i) {
        // Multiplying avoids the rounding error of repeated addition. The step must be positive,
        // or the loop never ends; lastJD itself is included.
        const double jd = firstJD + static_cast<double>(i) * step;
        if (jd > lastJD) break;
        tramonta::ComputePlanets(m, jd);
        traces.earth.push_back(Map(m.BodyX[tramonta::Earth], m.BodyY[tramonta::Earth]));
        traces.mars.push_back(Map(m.BodyX[tramonta::Mars], m.BodyY[tramonta::Mars]));
    }
    return traces;
}

}  // namespace pictures
