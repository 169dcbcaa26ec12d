#pragma once
// The mission planner: a complete four-kick mission for a start date, found
// by flying candidates through the model and judged by CheckPlan.
#include <optional>

#include "tramonta/model/mission_plan.h"
#include "tramonta/planner/plan_check.h"

namespace tramonta {

// A planned mission with the figures of the whole flight that confirmed it.
struct Plan {
    MissionPlan mission;
    PlanCheck check;
};

// The last start day whose mission can end within the calendar: Kick 4 by
// the end of the start years, MinMissionDays after the start at the soonest.
double LastWorkingStartJD();

// False where PlanMission surely finds no mission, from the transfer
// estimates alone: a start after LastWorkingStartJD, or one none of whose
// estimated transfers Kick 2 may hold (MayBeHeld). Some 50 ms of processor
// time, nearly all of it the Kick 1 estimates every 2 m/s (the table of the
// planets' places takes 2 ms of that).
bool MayPlan(double startJD);

// A mission that starts at midnight `startJD` and meets CheckPlan; nothing
// when the search finds none within the limits.
std::optional<Plan> PlanMission(double startJD);

}  // namespace tramonta
