#pragma once
// What a planned mission may use and must show.

namespace tramonta {

inline constexpr long double Kick1Max = 6000;        // m/s; the least is EscapeKickMin
inline constexpr long double KickLimit = 4000;       // m/s, either way, Kicks 2 to 4
inline constexpr int MaxStayDays = 600;              // from Kick 2 to Kick 3
inline constexpr long double MarsStayRadius = 3e8L;  // 300,000 km
// The model has no collision: a plan keeps 200 km above each planet's
// surface, measured from its centre.
inline constexpr long double MarsPassRadius = 3.59e6L;    // 3,590 km
inline constexpr long double EarthPassRadius = 6.571e6L;  // 6,571 km
// Kick 1 aimed at Mars is near enough once the probe passes within this of
// its centre: close enough for Kick 2 to hold a fast arrival.
inline constexpr long double MarsAimNear = 1.5e7L;  // 15,000 km
// Kick 4 fires on arrival: its pause at the latest this long after the
// closest pass of the Earth that follows Kick 3.
inline constexpr double Kick4AfterPassDays = 0.1;
// The Earth holds the probe: within this distance for HoldDays after the
// Kick 4 pause.
inline constexpr long double EarthHoldRadius = 4e8L;  // 400,000 km
inline constexpr double HoldDays = 365;
// The kick dates lie in the start years, so Kick 4 fires by 31.12.2096 and
// the year the Earth holds the probe ends before the calendar does
// (28.02.2100). Out to Mars, a stay and home again take longer than this,
// well under the some 950 days of the shortest missions planned so far.
inline constexpr double MinMissionDays = 400;

}  // namespace tramonta
