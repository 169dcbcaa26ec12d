#pragma once
// The search for start dates: the launch windows of a year from the transfer
// estimates, and the nearest start date the planner finds a mission for.
#include <functional>
#include <optional>
#include <vector>

#include "tramonta/planner/planner.h"

namespace tramonta {

// The start dates of the launch window in or nearest to `year`, the least
// Kick 1 speed first, from the transfer estimates. A window is a run of days
// whose transfers meet Mars slowly enough that Kick 2 may hold the probe;
// with `heldOnTheWayIn`, slowly enough to hold it a day or so before the
// passage (MayBeHeld and HeldOnTheWayIn).
std::vector<double> WindowStartJDs(int year, bool heldOnTheWayIn);

// The nearest start date to `startJD` for which PlanMission finds a mission,
// within `maxDays` either way, with the mission: one day later and one day
// earlier in turn, outward, the later one first. The days MayPlan rules out
// are passed over; `trying` is told each day planned before it is.
std::optional<Plan> NearestWorkingPlan(double startJD, int maxDays,
                                       const std::function<void(double)>& trying = {});

}  // namespace tramonta
