#pragma once
// The orbits of Earth and Mars as the orbit view's mapping places them: the
// planets' positions from the ephemerides over a span of Julian days, in the
// view's pixel coordinates before rounding.
#include <vector>

namespace pictures {

struct MappedPoint {
    long double column, row;
};

struct OrbitTraces {
    std::vector<MappedPoint> earth, mars;
};

// Samples ComputePlanets every `step` days from firstJD to lastJD.
OrbitTraces TraceOrbits(double firstJD, double lastJD, double step);

}  // namespace pictures
