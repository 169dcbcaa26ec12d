#include "tramonta/model/mission_run.h"

#include <cmath>

#include "tramonta/model/ephemerides.h"
#include "tramonta/model/extended_trig.h"
#include "tramonta/model/mission_state.h"

namespace tramonta {

bool EscapesEarth(long double deltaV) {
    return deltaV >= EscapeKickMin;
}

void Depart() {
    const long double v = DeltaV1 + ParkingOrbitSpeed;
    ExcessSpeed = std::sqrt(v * v - (ParkingOrbitSpeed * ParkingOrbitSpeed) * 2) + PlanetSpeed;
    const SineCosine earth = SinCos(PlanetAngle[EarthPlanet]);
    ProbeX = earth.cos * (PlanetRadius[EarthPlanet] + ParkingOrbitRadius);
    ProbeY = earth.sin * (PlanetRadius[EarthPlanet] + ParkingOrbitRadius);
    ComputeEarthDirection(static_cast<double>(SimJD));
    ProbeVX = ExcessSpeed * EarthDirX;
    ProbeVY = ExcessSpeed * EarthDirY;
}

void ApplyKick(long double dv) {
    const long double v = std::sqrt(ProbeVX * ProbeVX + ProbeVY * ProbeVY);
    if (v == 0) return;
    ProbeVX = (ProbeVX * dv) / v + ProbeVX;
    ProbeVY = (ProbeVY * dv) / v + ProbeVY;
}

void AdvanceClock() {
    SimJD = SimJD + FrameDays;
    FrameCount = FrameCount + 1;
}

bool PlannedKickDue(double plannedJD) {
    const long long n = std::llrint(SimJD * 1000);
    const long long m = std::llrint(1000 * static_cast<long double>(plannedJD));
    return n == m + 100;
}

int DaysSince(double jd) {
    return static_cast<int>(std::llrint(SimJD - jd));
}

bool RunOver() {
    return StopRun == 1 || SimJD >= RunEndJD;
}

}  // namespace tramonta
