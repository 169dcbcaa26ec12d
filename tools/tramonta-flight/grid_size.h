#pragma once
// How many flights a launch-window grid takes and about how long: a grid
// too large for one run is refused before its first flight, and a long one
// says how long it will take once a sample of its flights has shown how fast
// they go on this machine now.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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

// The order in which the grid's flights are flown: scattered over the grid
// by a stride of about 0.618 of their number, so that every stretch of the
// order, the first above all, holds dates and speeds from the whole grid, as
// far and near flights. A flight that passes Mars is followed some 200 days,
// one that cannot come near it ends at once, and the grid's dates run into
// and out of the launch windows: flown in date order the rate would change
// all along.
std::vector<std::size_t> ScatteredOrder(std::size_t count);

// The number of flights flown before the run's duration is told: a tenth
// of the grid, at least four for each thread. The few flights that pass
// Mars take nearly all the time: on the grid of 01.01.2030 to 01.03.2032 a
// twenty-fifth of the scattered order holds some three quarters of its
// share of their days flown, and the grid took nearly twice the time told;
// a tenth holds nine tenths of it.
std::size_t SampleSize(std::size_t flights, int workers);

// When the flights will take more than a minute: how many, on how many
// threads, and about how long, from the `sampleSeconds` the first `sample`
// flights of the scattered order took.
std::optional<std::string> DurationLine(std::size_t flights, int workers, std::size_t sample,
                                        double sampleSeconds);

}  // namespace flight
