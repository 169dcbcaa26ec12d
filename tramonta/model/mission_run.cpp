/*
 * Carries out the single steps of a mission run on the state it is given. StartRun sets the clock
 * and the planets, which Depart needs to place the probe; after that each pass is MoveBodies
 * followed by EndPass, and FireKick applies a kick. KickDone and TravelKnown record which kicks
 * this run has had, so that a travel time is shown only when both its ends belong to the run.
 */
#include "tramonta/model/mission_run.h"

#include <cmath>

#include "tramonta/model/ephemerides.h"
#include "tramonta/model/extended_trig.h"
#include "tramonta/model/probe_dynamics.h"

namespace tramonta {

namespace {

// Travel time `leg` (0 to Mars, 1 at Mars, 2 to the Earth) ends now, at the
// moment of the kick that closes it: the days since `from`, known when the
// kick that opens it (Kick 1, 2 or 3) has happened in this run.
void MeasureLeg(MissionState& m, int leg, int& days, double from) {
    days = DaysSince(m, from);
    // KickDone[leg] is the opening kick and KickDone[leg + 1] the closing one: leg 1 needs Kick 2
    // at index 1 and marks Kick 3 at index 2. A negative count is stored but not marked as known.
    m.TravelKnown[leg] = m.KickDone[leg] == 1 && days >= 0;
    m.KickDone[leg + 1] = 1;
}

std::optional<int> Known(const MissionState& m, int leg, int days) {
    if (m.TravelKnown[leg] == 1) return days;
    return std::nullopt;
}

}  // namespace

void SetStartBodies(MissionState& m) {
    m.BodyGM[Sun] = GMSun;
    m.BodyGM[Mars] = GMMars;
}

void StartRun(MissionState& m) {
    // Kick 3 of an earlier run may have left the Earth attracting.
    m.BodyGM[Earth] = 0;
    m.Paused = 0;
    m.AutoKicks = 0;
    m.StopRun = 0;
    m.FrameCount = 0;
    ForgetRunKicks(m);
    m.KickDone[0] = 1;
    m.SimJD = m.StartJD;
    ComputePlanets(m, static_cast<double>(m.SimJD));
}

bool Depart(MissionState& m, ExtendedReal deltaV) {
    m.DeltaV1 = deltaV;
    // Written as a negated comparison so that a NaN is refused too.
    if (!(m.DeltaV1 >= EscapeKickMin)) return false;
    const ExtendedReal v = m.DeltaV1 + ParkingOrbitSpeed;
    // The escape speed squared is twice the circular speed squared, and what v * v has beyond it
    // remains as excess speed. At the smallest kick v is 10765.30 m/s against an escape speed of
    // 10765.28, so the root is real and about 23 m/s.
    m.ExcessSpeed =
        numeric::Sqrt(v * v - (ParkingOrbitSpeed * ParkingOrbitSpeed) * 2) + m.PlanetSpeed;
    const SineCosine earth = SinCos(m.PlanetAngle[EarthPlanet]);
    m.ProbeX = earth.cos * (m.PlanetRadius[EarthPlanet] + ParkingOrbitRadius);
    m.ProbeY = earth.sin * (m.PlanetRadius[EarthPlanet] + ParkingOrbitRadius);
    ComputeEarthDirection(m, static_cast<double>(m.SimJD));
    m.ProbeVX = m.ExcessSpeed * m.EarthDirX;
    m.ProbeVY = m.ExcessSpeed * m.EarthDirY;
    return true;
}

void ApplyKick(MissionState& m, ExtendedReal dv) {
    const ExtendedReal v = numeric::Sqrt(m.ProbeVX * m.ProbeVX + m.ProbeVY * m.ProbeVY);
    if (v == 0) return;
    // Lengthens the velocity by dv and keeps its direction: (3, 4) with dv = 5 becomes (6, 8). A
    // negative dv brakes, and one beyond -v turns the probe round.
    m.ProbeVX = (m.ProbeVX * dv) / v + m.ProbeVX;
    m.ProbeVY = (m.ProbeVY * dv) / v + m.ProbeVY;
}

void MoveBodies(MissionState& m) {
    ComputePlanets(m, static_cast<double>(m.SimJD));
    if (m.ProbeEnabled == 1) IntegrateProbeFrame(m);
}

KickPauses EndPass(MissionState& m) {
    AdvanceClock(m);
    const KickPauses due = {PlannedKickDue(m, m.Kick2JD), PlannedKickDue(m, m.Kick3JD),
                            PlannedKickDue(m, m.Kick4JD)};
    if (!(due[0] || due[1] || due[2])) return due;
    m.Paused = 1;
    // Stays set until the next StartRun, so later kicks of this run no longer count as fired by
    // hand. The legs below therefore start from the planned dates, not from Kick2DoneJD or
    // Kick3DoneJD.
    m.AutoKicks = 1;
    if (due[0]) MeasureLeg(m, 0, m.DaysToMars, m.StartJD);
    if (due[1]) MeasureLeg(m, 1, m.DaysAtMars, m.Kick2JD);
    if (due[2]) MeasureLeg(m, 2, m.DaysToEarth, m.Kick3JD);
    return due;
}

bool FlightStarted(const MissionState& m) {
    return m.SimJD != 0;
}

void FireKick(MissionState& m, int kick, const std::function<ExtendedReal()>& increment) {
    const bool byHand = m.AutoKicks == 0;
    if (kick == 2) {
        MeasureLeg(m, 0, m.DaysToMars, m.StartJD);
        if (byHand) m.Kick2DoneJD = static_cast<double>(m.SimJD);
    } else if (kick == 3) {
        m.BodyGM[Earth] = GMEarth;
        if (byHand) {
            m.Kick3DoneJD = static_cast<double>(m.SimJD);
            MeasureLeg(m, 1, m.DaysAtMars, m.Kick2DoneJD);
        }
        m.KickDone[2] = 1;
    } else {
        // Kick 4 lets the run go on before its increment is read.
        m.Paused = 0;
        if (byHand) MeasureLeg(m, 2, m.DaysToEarth, m.Kick3DoneJD);
        m.KickDone[3] = 1;
    }
    ApplyKick(m, increment());
    m.Paused = 0;
}

TravelTimes KnownTravelTimes(const MissionState& m) {
    TravelTimes t{Known(m, 0, m.DaysToMars), Known(m, 1, m.DaysAtMars), Known(m, 2, m.DaysToEarth),
                  std::nullopt};
    if (t.toMars && t.atMars && t.toEarth) t.total = *t.toMars + *t.atMars + *t.toEarth;
    return t;
}

void ForgetRunKicks(MissionState& m) {
    for (unsigned char& done : m.KickDone) done = 0;
    for (unsigned char& known : m.TravelKnown) known = 0;
}

bool RunInProgress(const MissionState& m) {
    return FlightStarted(m) && m.StopRun == 0;
}

void AdvanceClock(MissionState& m) {
    m.SimJD = m.SimJD + FrameDays;
    m.FrameCount = m.FrameCount + 1;
}

bool PlannedKickDue(const MissionState& m, double plannedJD) {
    // Both sides are rounded to thousandths of a day, because the clock is a sum of many frames
    // and may miss the exact value. From a midnight start, passes 79, 80 and 81 of a day give 99,
    // 100 and 101, so just one pass matches.
    const long long now = numeric::LlRint(m.SimJD * 1000);
    const long long planned = numeric::LlRint(1000 * static_cast<ExtendedReal>(plannedJD));
    return now == planned + 100;
}

int DaysSince(const MissionState& m, double jd) {
    // At a planned pause the clock is 0.1 days past midnight, which the rounding removes: 200.1
    // days give 200.
    return static_cast<int>(numeric::LlRint(m.SimJD - jd));
}

bool RunOver(const MissionState& m) {
    return m.StopRun == 1 || m.SimJD >= RunEndJD;
}

}  // namespace tramonta
