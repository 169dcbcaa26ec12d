#pragma once
// How many flights a launch-window grid takes and about how long: a grid
// too large for one run is refused before its first flight, and a long one
// says how long it will take when it starts.
#include "tools/tramonta-flight/launch_windows.h"

namespace flight {

// The most flights one run of the grid flies: about an hour and a quarter
// on four cores.
constexpr long long MaxGridFlights = 20000;

// The processor time one flight of the grid takes, in seconds: a departure
// followed for up to 500 days, as measured on a desktop of 2025.
constexpr double SecondsPerGridFlight = 0.9;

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
