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

// A mission that starts at midnight `startJD` and meets CheckPlan; nothing
// when the search finds none within the limits.
std::optional<Plan> PlanMission(double startJD);

}  // namespace tramonta
