#pragma once
// The mission planner: a complete four-kick mission for a start date, found
// by flying candidates through the model and judged by CheckPlan.
#include <optional>

#include "tramonta/model/mission_plan.h"

namespace tramonta {

// A mission that starts at midnight `startJD` and meets CheckPlan; nothing
// when the search finds none within the limits.
std::optional<MissionPlan> PlanMission(double startJD);

// The start date of least Kick 1 speed that reaches Mars (slowly enough for
// Kick 2 to hold the probe there), in the launch window in or nearest to
// `year`, from the transfer estimates.
double BestStartJD(int year);

// The nearest start date to `startJD` for which PlanMission finds a mission,
// within `maxDays` either way; the later one on a tie.
std::optional<double> NearestWorkingStartJD(double startJD, int maxDays);

}  // namespace tramonta
