#pragma once
// Flights aimed at Mars from the launch-window grid. A grid's Kick 1 speeds
// lie some 50 m/s apart, and a probe passes Mars near enough for Kick 2 to
// hold it only within a few m/s of a speed that meets the planet: a grid
// flight almost never does. Where two neighbouring speeds of a start date
// pass Mars on either side, a speed between them meets it, and flights
// aimed there show what it costs to reach Mars and be held.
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

}  // namespace flight
