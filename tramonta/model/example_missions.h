#pragma once
// The nine built-in example missions to Mars and back.
#include <array>

namespace tramonta {

struct ExampleMission {
    short StartDay, StartMonth, StartYear;
    const char* Kick1SpeedText;
    const char* Kick2DateText;
    const char* Kick3DateText;
    const char* Kick4DateText;
    const char* Kick2SpeedText;
    const char* Kick3SpeedText;
    const char* Kick4SpeedText;
    const char* MissionTitle;
};

// In the order "Beispiel 1" to "Beispiel 9".
extern const std::array<ExampleMission, 9> ExampleMissions;

}  // namespace tramonta
