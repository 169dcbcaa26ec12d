#pragma once
// A mission run, step by step: the start and the departure from the parking
// orbit, one pass of the main loop, the pauses at the planned kick dates and
// the kicks. The window calls these between its own steps (readouts, redraws,
// pauses); the headless flight calls the same ones.
#include <array>
#include <functional>
#include <optional>

#include "tramonta/model/mission_state.h"

namespace tramonta {

inline constexpr ExtendedReal EscapeKickMin = 3153.1L;
inline constexpr ExtendedReal ParkingOrbitSpeed = 7612.199532L;
inline constexpr ExtendedReal ParkingOrbitRadius = 6871000;
inline constexpr int RedrawInterval = 100;
// A run ends by itself at the midnight of 28.02.2100, the last day of the
// calendar's exact span: one day later it would show "29.02.2100", a day
// 2100 does not have.
inline constexpr double RunEndJD = 2488127.5;

// The attracting bodies as the program starts: the Sun and Mars; the Earth
// only from Kick 3 on.
void SetStartBodies(MissionState& m);

// Kick 1 up to its departure: the Earth no longer attracts, no pause, no
// stop, the clock at StartJD and the planets of that date.
void StartRun(MissionState& m);

// Kick 1 with the increment `deltaV`, stored as DeltaV1. An increment that
// leaves the Earth (at least EscapeKickMin) places the probe 6871 km outside
// Earth's orbit point, moving along Earth's direction of motion with the
// hyperbolic excess speed of DeltaV1 plus Earth's orbital speed; a smaller
// one places nothing and returns false. The planets must be those of SimJD.
bool Depart(MissionState& m, ExtendedReal deltaV);

// Adds dv along the probe's direction of motion; a probe at rest has no
// direction and keeps its velocity.
void ApplyKick(MissionState& m, ExtendedReal dv);

// The first part of a pass: the planets for the clock, then the probe's
// frame when a probe is flown.
void MoveBodies(MissionState& m);

// The end of a pass: the clock moves on, and each of Kicks 2 to 4 whose
// planned date + 0.1 the clock has reached pauses the run (Paused, AutoKicks)
// with its travel time (DaysToMars, DaysAtMars, DaysToEarth). Returns which.
using KickPauses = std::array<bool, 3>;  // Kick 2, 3, 4
KickPauses EndPass(MissionState& m);

// Kick 1 sets the clock to the start date; before the first Kick 1 since the
// program started there is no flight, and Kicks 2 to 4 change nothing.
bool FlightStarted(const MissionState& m);

// Kick 2, 3 or 4 as its button fires it: the run's records first (Kick 3
// makes the Earth attract; a kick fired before the first automatic pause
// takes the clock as its date and its travel time from the previous kick),
// then `increment()` gives the speed increment, which is applied, and the run
// goes on. When `increment` throws, the records stay and no kick is applied.
void FireKick(MissionState& m, int kick, const std::function<ExtendedReal()>& increment);

// The travel times to show: to Mars (Kick 1 to 2), at Mars (2 to 3), to the
// Earth (3 to 4) and the whole trip. Each is known only when both kicks it
// spans have happened in this run and it is not negative; the whole trip
// only when all three are known.
struct TravelTimes {
    std::optional<int> toMars, atMars, toEarth, total;
};
TravelTimes KnownTravelTimes(const MissionState& m);

// Forgets which kicks the run has had, as a new Kick 1 does and a run ended
// early must: a kick after it measures no travel time from them.
void ForgetRunKicks(MissionState& m);

// A Kick 1 has started a run that has not ended yet.
bool RunInProgress(const MissionState& m);

// Advances the clock by one pass.
void AdvanceClock(MissionState& m);

// The pass that brings the clock to 0.1 days after the planned date's midnight.
bool PlannedKickDue(const MissionState& m, double plannedJD);

// Whole days from `jd` to the clock, rounded to nearest (halves to even).
int DaysSince(const MissionState& m, double jd);

// The run loop's end test.
bool RunOver(const MissionState& m);

}  // namespace tramonta
