#pragma once
// Earth and Mars on their orbits for a Julian day, in the plane of the model,
// and the direction of Earth's motion.
#include "tramonta/model/mission_state.h"

namespace tramonta {

// Mars's eccentricity, 0.093313 in 1900, falling by 0.000092 a century: the
// largest of the calendar's years is the value of 1900.
inline constexpr ExtendedReal MarsEccentricity1900 = 0.093313L;
inline constexpr ExtendedReal MarsEccentricityPerCentury = 0.000092L;

// Writes the Earth and Mars entries of BodyX, BodyY, PlanetRadius,
// PlanetAngle and PlanetSpeed.
void ComputePlanets(MissionState& m, double jd);

// Writes EarthDirX, EarthDirY: Earth's direction of motion, a secant over
// 0.001 days of its Kepler-equation orbit.
void ComputeEarthDirection(MissionState& m, double jd);

}  // namespace tramonta
