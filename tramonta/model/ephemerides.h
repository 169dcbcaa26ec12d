#pragma once
// Earth and Mars on their orbits for a Julian day, in the plane of the model,
// and the direction of Earth's motion.

namespace tramonta {

// Writes the Earth and Mars entries of BodyX, BodyY, PlanetRadius,
// PlanetAngle and PlanetSpeed, then shows the date through JDToDateText.
void ComputePlanets(double jd);

// Writes EarthDirX, EarthDirY: Earth's direction of motion, a secant over
// 0.001 days of its Kepler-equation orbit.
void ComputeEarthDirection(double jd);

}  // namespace tramonta
