#pragma once
// Whether a mission plan reaches Mars, stays there and comes back, judged by
// flying it as the window flies it, with each kick fired at its pause.
#include <string>

#include "tramonta/model/mission_plan.h"
#include "tramonta/model/plan_limits.h"

namespace tramonta {

struct PlanCheck {
    bool ok;
    std::string failure;               // why not, for a person
    long double farthestFromMars = 0;  // between the Kick 2 and Kick 3 pauses
    long double closestToEarth = 0;    // after the Kick 3 pause
};

// Checks the limits and flies the plan: Kick 1 of at least the escape
// increment; the dates in order, the pickers' years, a stay of at most
// MaxStayDays; between the Kick 2 and Kick 3 pauses within MarsStayRadius of
// Mars; after Kick 3 within EarthPassRadius of the Earth, at the latest
// EarthPassAfterKick4Days after the Kick 4 pause.
PlanCheck CheckPlan(const MissionPlan& plan);

// A speed as the examples write it: whole m/s, or one decimal after a comma.
std::string SpeedText(long double metresPerSecond);

}  // namespace tramonta
