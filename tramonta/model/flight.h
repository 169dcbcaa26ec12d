#pragma once
// A whole mission flown without a window, as a user would fly it who fires
// each of Kicks 2 to 4 at once when the run pauses at its planned date.
#include <functional>
#include <string>

namespace tramonta {

// The inputs of a mission, as the window's input controls hold them.
struct MissionPlan {
    int startDay = 0, startMonth = 0, startYear = 0;
    std::string kickSpeedText[4];  // Kick 1 to Kick 4, m/s, German number texts
    std::string kickDateText[3];   // Kick 2 to Kick 4, DD.MM.YYYY
};

// The plan of example mission `number` (1 to 9).
MissionPlan ExampleMissionPlan(int number);

enum class FlightEvent {
    Departure,  // right after Kick 1
    Pass,       // at the end of every pass, after the clock moved on
    KickPause,  // the run paused at a planned date; `kick` is 2, 3 or 4, not yet fired
};

// Flies the plan: converts its texts (throwing plat::Error with the German
// message of a bad number or date), departs as "Start (Kick 1)" does, and runs
// pass after pass until `observe` returns false or the run ends by itself.
// Throws plat::Error when Kick 1 is below the escape increment.
void FlyPlan(const MissionPlan& plan,
             const std::function<bool(FlightEvent event, int kick)>& observe);

}  // namespace tramonta
