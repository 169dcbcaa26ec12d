#include "tramonta/model/mission_run.h"

#include <cmath>

#include "tramonta/model/ephemerides.h"
#include "tramonta/model/extended_trig.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"

namespace tramonta {

void SetStartBodies() {
    BodyGM[Sun] = GMSun;
    BodyGM[Mars] = GMMars;
}

void StartRun() {
    BodyGM[Earth] = 0;
    Paused = 0;
    AutoKicks = 0;
    StopRun = 0;
    FrameCount = 0;
    SimJD = StartJD;
    ComputePlanets(static_cast<double>(SimJD));
}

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

void MoveBodies() {
    ComputePlanets(static_cast<double>(SimJD));
    if (ProbeEnabled == 1) IntegrateProbeFrame();
}

KickPauses EndPass() {
    AdvanceClock();
    const KickPauses due = {PlannedKickDue(Kick2JD), PlannedKickDue(Kick3JD),
                            PlannedKickDue(Kick4JD)};
    if (!(due[0] || due[1] || due[2])) return due;
    Paused = 1;
    AutoKicks = 1;
    if (due[0]) DaysToMars = DaysSince(StartJD);
    if (due[1]) DaysAtMars = DaysSince(Kick2JD);
    if (due[2]) DaysToEarth = DaysSince(Kick3JD);
    return due;
}

bool FlightStarted() {
    return SimJD != 0;
}

void FireKick(int kick, const std::function<long double()>& increment) {
    const bool byHand = AutoKicks == 0;
    if (kick == 2) {
        DaysToMars = DaysSince(StartJD);
        if (byHand) Kick2DoneJD = static_cast<double>(SimJD);
    } else if (kick == 3) {
        BodyGM[Earth] = GMEarth;
        if (byHand) {
            Kick3DoneJD = static_cast<double>(SimJD);
            DaysAtMars = DaysSince(Kick2DoneJD);
        }
    } else {
        // Kick 4 lets the run go on before its increment is read.
        Paused = 0;
        if (byHand) DaysToEarth = DaysSince(Kick3DoneJD);
    }
    ApplyKick(increment());
    Paused = 0;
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
