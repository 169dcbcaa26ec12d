#pragma once
// How many flights a launch-window grid takes and about how long: a grid
// too large for one run is refused before its first flight, and a long one
// says how long it will take when it starts.
#include "tools/tramonta-flight/launch_windows.h"

namespace flight {

// The most flights one run of the grid flies: some 20 minutes of one core.
constexpr long long MaxGridFlights = 20000;

// The processor time one cell of the grid takes on average, in seconds, the
// flights aimed at Mars included: most departures end at once, far from
// Mars, and those that pass it are followed some 200 days. Measured on the
// README's grid of 2022 to 2024 on a shared machine of 2026, where one whole
// flight of example 1 takes 2.3 s.
constexpr double SecondsPerGridFlight = 0.06;

struct GridSize {
    long long dates, speeds;
};

// The start dates and speeds of the grid; throws plat::Error with the
// number of flights when they are more than MaxGridFlights.
GridSize SizeOf(const GridOptions& options);

// On standard error, when the flights will take more than a minute on
// `workers` threads: how many and about how long.
void SayDuration(long long flights, int workers);

}  // namespace flight
