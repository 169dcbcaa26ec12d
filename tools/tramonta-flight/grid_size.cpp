#include "tools/tramonta-flight/grid_size.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/error.h"
#include "tools/tramonta-flight/duration_text.h"

namespace flight {

GridSize SizeOf(const GridOptions& o) {
    // The last speed may overshoot TO by a thousandth of a step, so that
    // TO itself is flown whatever the rounding of the steps.
    const long double dates = std::floor((o.toJD - o.fromJD) / o.stepDays) + 1;
    const long double speeds = std::floor((o.speedTo - o.speedFrom) / o.speedStep + 0.001L) + 1;
    const long double flights = dates * speeds;
    if (flights > MaxGridFlights)
        throw plat::Error("das Raster bräuchte " + std::to_string(std::llround(flights)) +
                          " Flüge (etwa " + DurationText(double(flights) * SecondsPerGridFlight) +
                          " auf einem Kern); ein Lauf fliegt höchstens " +
                          std::to_string(MaxGridFlights) +
                          ": ein kürzerer Zeitraum, ein größerer --step oder weniger "
                          "Geschwindigkeiten in --speeds");
    return {static_cast<long long>(dates), static_cast<long long>(speeds)};
}

void SayDuration(long long flights, int workers) {
    const double seconds = double(flights) * SecondsPerGridFlight / workers;
    if (seconds <= 60) return;
    std::fprintf(stderr, "tramonta-flight: %lld Flüge auf %d Kernen, etwa %s\n", flights, workers,
                 DurationText(seconds).c_str());
}

}  // namespace flight
