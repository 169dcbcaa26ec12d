#pragma once
// The flights of the planner's search, flown by the model exactly as the
// window flies them: Kick 1 to the passage of Mars, the stay at Mars after
// Kick 2, and the way home after Kick 3. Each candidate goes on from a
// snapshot of the common part, and each flight ends as soon as it has shown
// what the search asks. Every flight owns its mission state, so flights may
// run on several threads at once.
#include <array>
#include <string>
#include <vector>

#include "tramonta/model/mission_state.h"
#include "tramonta/planner/transfer_estimate.h"

namespace tramonta {

// A pause that a planned kick would make on `state.day`, with the mission
// state one pass before it: flown on from there with the kick's date planned,
// the flight pauses there on its next pass.
struct PausePoint {
    PauseState state;
    MissionState before;
};

// The passage of a planet.
struct Approach {
    long double closest;        // least distance, as the readouts measure it
    long double signedClosest;  // with the side, as Passage::signedMiss
    double closestJD;
    long double closestSpeed;        // relative to the planet there, m/s
    std::vector<PausePoint> pauses;  // the pauses within `near` of the planet
    // The state at the end of the pass with the least distance, where a kick
    // would act before the next frame; its day is that pass's clock.
    PauseState atClosest{};
    // The flight ended far from Mars, where it could no longer come within
    // FarFromMars: the figures above are those of its days so far.
    bool staysFar = false;
};

// Which passage of a planet ends a flight: a close one only (within 2 million
// km), the nearest within the flight's days being sought; or the first,
// however far, as soon as the probe moves away from the planet after it, and
// a flight toward Mars as soon as it can no longer come within FarFromMars.
enum class PassageEnd { Close, First };
inline constexpr long double FarFromMars = 3e10L;  // 30 million km

// Kick 1 of `speed` on `startJD` (kick dates unplanned), flown until the
// probe has passed Mars as `end` says, can no longer come nearer it, or until
// `untilJD`.
Approach FlyToMars(double startJD, const std::string& speedText, double untilJD, long double near,
                   PassageEnd end = PassageEnd::Close);

// Kick 2 of `dv2` at its pause, then the stay: the pauses at which Kick 3
// could be fired while the probe has stayed within `radius` of Mars, up to
// `lastDay`.
std::vector<PausePoint> FlyStay(const PausePoint& kick2, long double dv2, long double radius,
                                double lastDay);

// Kick 3 of `dv3` at its pause, flown until the probe has passed the Earth or
// until `untilJD`.
Approach FlyHome(const PausePoint& kick3, long double dv2, long double dv3, double untilJD,
                 long double near);

// Kick 4 at its pause, after Kicks 2 and 3 of `kicks`, then `days` more:
// whether the probe stays between `nearest` and `farthest` from the Earth's
// centre all that time. Ends at the first pass that shows it does not.
bool FlyHeld(const PausePoint& kick4, const std::array<long double, 3>& kicks, long double nearest,
             long double farthest, double days);

}  // namespace tramonta
