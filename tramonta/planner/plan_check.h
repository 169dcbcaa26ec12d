#pragma once
// Whether a mission plan reaches Mars, stays there and comes home to be held
// by the Earth, judged by flying it as the window flies it, with each kick
// fired at its pause, until HoldDays after the Kick 4 pause.
#include <cmath>
#include <string>

#include "tramonta/model/mission_plan.h"
#include "tramonta/planner/plan_limits.h"

namespace tramonta {

// The figures of a checked flight, as far as it was flown: a failing flight
// ends where it fails.
struct PlanCheck {
    bool ok;
    std::string failure;                     // why not, for a person
    long double closestToMars = HUGE_VALL;   // the whole flight
    long double farthestFromMars = 0;        // between the Kick 2 and Kick 3 pauses
    long double closestToEarth = HUGE_VALL;  // after the Kick 3 pause
    double kick4AfterPass = NAN;             // days from the Earth pass to the Kick 4 pause
    long double earthAtKick4 = NAN;          // the Earth's distance at the Kick 4 pause
    double kick4BeforeNextPass = NAN;   // days from the Kick 4 pause to the nearest point after it
    long double farthestFromEarth = 0;  // in the HoldDays after the Kick 4 pause
};

// Checks the limits and flies the plan: Kick 1 of at least the escape
// increment; the dates in order, the pickers' years, a stay of at most
// MaxStayDays; never nearer Mars than MarsPassRadius, nor the Earth after
// Kick 3 than EarthPassRadius; between the Kick 2 and Kick 3 pauses within
// MarsStayRadius of Mars; the Kick 4 pause at the latest Kick4AfterPassDays
// after the closest pass of the Earth that follows Kick 3 (the first nearest
// point within EarthHoldRadius); then for HoldDays within EarthHoldRadius of
// the Earth.
PlanCheck CheckPlan(const MissionPlan& plan);

// A speed as the examples write it: whole m/s, or one decimal after a comma.
std::string SpeedText(long double metresPerSecond);

// The increment a speed's text fires, as the window flies it: the speed in
// the 0.1 m/s steps of SpeedText. The one rounding of every planned kick.
long double FlownSpeed(long double metresPerSecond);

}  // namespace tramonta
