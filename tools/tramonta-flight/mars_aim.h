#pragma once
// Flights aimed at Mars from the launch-window grid. A grid's Kick 1 speeds
// lie some 50 m/s apart, and a probe passes Mars near enough for Kick 2 to
// hold it only within a few m/s of a speed that meets the planet: a grid
// flight almost never does. Where two neighbouring speeds of a start date
// pass Mars on either side, a speed between them meets it, and flights
// aimed there show what it costs to reach Mars and be held.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tools/tramonta-flight/launch_windows.h"

namespace flight {

// For each start date, between each two neighbouring speeds of the grid whose
// passages lie on either side of Mars on the same round of their orbits
// (SamePassage): the Illinois method on the side and
// distance of the passage, in the 0.1 m/s steps of the speed texts, until the
// probe passes within 15,000 km of the centre, then the speeds 0.1 and
// 0.2 m/s either side of the nearest, which pass close by on both sides.
// Every flight flown, with its holding Kick 2; a progress bar as FlyGrid's.
std::vector<GridPoint> AimAtMars(const std::vector<GridPoint>& grid, const GridOptions& options);

// The most flights one aim flies: six rounds of the Illinois method, and
// four speeds beside the nearest.
inline constexpr int AimRounds = 6;
inline constexpr std::size_t MaxFlightsPerAim = AimRounds + 4;
// The flights one aim flies on average: an aim often comes near in fewer
// rounds, and some speeds beside the nearest are flown already. 6.4 on the
// grids of 01.11. to 12.12.2011 by the day (327 flights for 51 aims) and of
// 01.01.2030 to 01.03.2032 by five days (121 for 19).
inline constexpr double AverageFlightsPerAim = 6.5;

// When the flights aimed at Mars will take more than a minute: how many
// aims, on how many threads, and about how long, from the
// `firstRoundSeconds` their first round took, one flight for each aim.
std::optional<std::string> AimDurationLine(std::size_t aims, int workers, double firstRoundSeconds);

}  // namespace flight
