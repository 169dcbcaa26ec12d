#pragma once
// The mission planner: a complete four-kick mission for a start date, found
// by flying candidates through the model and judged by CheckPlan.
#include <optional>
#include <vector>

#include "tramonta/model/mission_plan.h"
#include "tramonta/model/plan_check.h"

namespace tramonta {

// A planned mission with the figures of the whole flight that confirmed it.
struct Plan {
    MissionPlan mission;
    PlanCheck check;
};

// A mission that starts at midnight `startJD` and meets CheckPlan; nothing
// when the search finds none within the limits.
std::optional<Plan> PlanMission(double startJD);

// The start dates of the launch window in or nearest to `year`, the least
// Kick 1 speed first, from the transfer estimates. A window is a run of days
// whose transfers meet Mars slowly enough that Kick 2 may hold the probe;
// with `heldOnTheWayIn`, slowly enough to hold it a day or so before the
// passage (MayBeHeld and HeldOnTheWayIn).
std::vector<double> WindowStartJDs(int year, bool heldOnTheWayIn);

// The nearest start date to `startJD` for which PlanMission finds a mission,
// within `maxDays` either way, the later one on a tie; with the mission.
// Only the days whose transfers Kick 2 holds on the way in are tried.
std::optional<Plan> NearestWorkingPlan(double startJD, int maxDays);

}  // namespace tramonta
