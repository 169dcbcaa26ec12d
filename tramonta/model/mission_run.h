#pragma once
// The arithmetic of a mission run: the departure from the parking orbit, the
// kicks, the clock and the planned-kick tests.

namespace tramonta {

inline constexpr long double EscapeKickMin = 3153.1L;
inline constexpr long double ParkingOrbitSpeed = 7612.199532L;
inline constexpr long double ParkingOrbitRadius = 6871000;
inline constexpr long double FrameDays = 0.00125L;
inline constexpr int RedrawInterval = 100;
// A run ends by itself at the midnight of 01.03.2100, where the calendar's
// exact span ends.
inline constexpr double RunEndJD = 2488128.5;

// Kick 1's increment leaves the Earth (at least the escape increment).
bool EscapesEarth(long double deltaV);

// Places the probe 6871 km outside Earth's orbit point, moving along Earth's
// direction of motion with the hyperbolic excess speed of DeltaV1 plus
// Earth's orbital speed. The planets must be those of SimJD.
void Depart();

// Adds dv along the probe's direction of motion; a probe at rest has no
// direction and keeps its velocity.
void ApplyKick(long double dv);

// Advances the clock by one pass.
void AdvanceClock();

// The pass that brings the clock to 0.1 days after the planned date's midnight.
bool PlannedKickDue(double plannedJD);

// Whole days from `jd` to the clock, rounded to nearest (halves to even).
int DaysSince(double jd);

// The run loop's end test.
bool RunOver();

}  // namespace tramonta
