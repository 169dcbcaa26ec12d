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
// The kick dates' boxes end with the start years, so Kick 4 fires by
// 31.12.2096, and the year the Earth holds the probe after it ends before
// the calendar does (28.02.2100). No mission is shorter than this from its
// start to Kick 4: the transfer estimates the planner starts from, with Kick
// 1 up to Kick1Max and an arrival Kick 2 may hold (MayBeHeld), a stay of any
// length, and a Kick 3 within KickLimit at 6,500 km from Mars's centre, the
// nearest point its orbit may have, home at under 9.5 km/s (Kick 4 holds some 9 km/s at the most,
// fired 11,000 km from the Earth), take 800 days at the shortest over the starts from 1.1.2079
// to 31.12.2096, a whole round of the planets' places. The missions planned take 960 days and more.
// 50 days less than the estimates' least leave room for the flights the model flies.
inline constexpr double MinMissionDays = 750;

}  // namespace tramonta
