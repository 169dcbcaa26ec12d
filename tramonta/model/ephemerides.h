#pragma once
// Earth and Mars on their orbits for a Julian day, in the plane of the model,
// and the direction of Earth's motion.
#include "tramonta/model/mission_state.h"

namespace tramonta {

// Writes the Earth and Mars entries of BodyX, BodyY, PlanetRadius,
// PlanetAngle and PlanetSpeed.
void ComputePlanets(MissionState& m, double jd);

// Writes EarthDirX, EarthDirY: Earth's direction of motion, a secant over
// 0.001 days of its Kepler-equation orbit.
void ComputeEarthDirection(MissionState& m, double jd);

}  // namespace tramonta
