/*
 * Does the arithmetic around a grid run: its size and the limit on it, the order of its flights,
 * and the time the whole run will take, projected from a timed sample. The functions keep no
 * state; the caller times the first SampleSize flights of ScatteredOrder and hands both figures to
 * DurationLine.
 */
#include "tools/tramonta-flight/grid_size.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "platform/error.h"
#include "tools/tramonta-flight/duration_text.h"

namespace flight {

GridSize SizeOf(const GridOptions& o) {
    // The last speed may overshoot TO by a thousandth of a step, so that
    // TO itself is flown whatever the rounding of the steps.
    const long double dates = std::floor((o.toJD - o.fromJD) / o.stepDays) + 1;
    // With the default speeds (4500 - 3200) / 50 is 26, so floor(26.001) + 1 gives 27, both ends
    // included.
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

std::vector<std::size_t> ScatteredOrder(std::size_t count) {
    // The stride must share no factor with the count, or some flights would come up twice and
    // others not at all. For 10 flights it starts at 6 and moves on to 7, giving 0, 7, 4, 1, 8, 5,
    // 2, 9, 6, 3.
    std::size_t stride = std::max<std::size_t>(1, std::size_t(double(count) * 0.6180339887));
    while (std::gcd(stride, count) > 1) ++stride;
    std::vector<std::size_t> order(count);
    for (std::size_t k = 0; k < count; ++k) order[k] = k * stride % count;
    return order;
}

std::size_t SampleSize(std::size_t flights, int workers) {
    // Capped at the grid itself: 20 flights on 8 threads would ask for 32 and get 20.
    return std::min(flights, std::max(std::size_t(4 * workers), flights / 10));
}

std::optional<std::string> DurationLine(std::size_t flights, int workers, std::size_t sample,
                                        double sampleSeconds) {
    // Projects the whole run, the sample's own time included; `sample` must not be 0.
    const double seconds = sampleSeconds * double(flights) / double(sample);
    if (seconds <= 60) return std::nullopt;
    return "tramonta-flight: " + std::to_string(flights) + " Flüge im Raster auf " +
           std::to_string(workers) + (workers == 1 ? " Kern" : " Kernen") + ", etwa " +
           DurationText(seconds);
}

}  // namespace flight
