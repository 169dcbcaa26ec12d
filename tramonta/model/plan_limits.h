#pragma once
// What a planned mission may use and must show.

namespace tramonta {

inline constexpr long double Kick1Max = 6000;         // m/s; the least is EscapeKickMin
inline constexpr long double KickLimit = 4000;        // m/s, either way, Kicks 2 to 4
inline constexpr int MaxStayDays = 600;               // from Kick 2 to Kick 3
inline constexpr long double MarsStayRadius = 3e8L;   // 300,000 km
inline constexpr long double EarthPassRadius = 5e7L;  // 50,000 km
// How long after the Kick 4 pause the passage of the Earth may come.
inline constexpr double EarthPassAfterKick4Days = 30;

}  // namespace tramonta
