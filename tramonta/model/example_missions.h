#pragma once
// The nine built-in example missions to Mars and back.
#include <array>

#include "tramonta/model/mission_plan.h"

namespace tramonta {

struct ExampleMission {
    MissionPlan plan;
    const char* title;
};

// In the order "Beispiel 1" to "Beispiel 9".
extern const std::array<ExampleMission, 9> ExampleMissions;

}  // namespace tramonta
