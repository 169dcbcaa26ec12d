#pragma once
// A whole mission flown without a window, as a user would fly it who fires
// each of Kicks 2 to 4 at once when the run pauses at its planned date.
#include <array>
#include <functional>

#include "tramonta/model/mission_plan.h"
#include "tramonta/model/mission_state.h"

namespace tramonta {

enum class FlightEvent {
    Departure,  // right after Kick 1
    Pass,       // at the end of every pass, after the clock moved on
    KickPause,  // the run paused at a planned date; `kick` is 2, 3 or 4, not yet fired
};

// A fresh mission in `m` that Kick 1 of `kick1` starts on `startJD`, as the
// window starts one: the Sun and Mars attract, the probe flies, no kick date
// is planned. False, with no probe placed, when Kick 1 does not leave the
// Earth.
bool Launch(MissionState& m, double startJD, ExtendedReal kick1);

// Flies the plan in `m` from the program's start state: converts its texts
// (throwing plat::Error with the German message of a bad date or number, the
// start date first), departs as "Start (Kick 1)" does, and runs pass after
// pass until `observe` returns false or the run ends by itself.
// Throws plat::Error when Kick 1 is below the escape increment.
using FlightObserver = std::function<bool(FlightEvent event, int kick)>;
void FlyPlan(MissionState& m, const MissionPlan& plan, const FlightObserver& observe);

// The passes of FlyPlan from the state `m` on: Kicks 2, 3 and 4 fired with
// `kickSpeeds` at their pauses, until `observe` returns false or the run ends
// by itself. A flight from a copy of the state goes on exactly as the
// original would have gone on.
void FlyOn(MissionState& m, const std::array<ExtendedReal, 3>& kickSpeeds,
           const FlightObserver& observe);

}  // namespace tramonta
