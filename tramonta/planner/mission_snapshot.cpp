/*
 * Copies the mission state's variables into a MissionSnapshot and back, field by field. The two
 * functions mirror each other: what TakeSnapshot reads, RestoreSnapshot writes. A variable added
 * to one list must be added to the other, or a resumed flight would go on with the value the last
 * flight left there.
 */
#include "tramonta/planner/mission_snapshot.h"

#include <algorithm>

namespace tramonta {

MissionSnapshot TakeSnapshot() {
    MissionSnapshot s{};
    s.simJD = SimJD;
    s.startJD = StartJD;
    s.kick2JD = Kick2JD;
    s.kick3JD = Kick3JD;
    s.kick4JD = Kick4JD;
    s.kick2DoneJD = Kick2DoneJD;
    s.kick3DoneJD = Kick3DoneJD;
    s.daysToMars = DaysToMars;
    s.daysAtMars = DaysAtMars;
    s.daysToEarth = DaysToEarth;
    s.frameCount = FrameCount;
    s.probeX = ProbeX;
    s.probeY = ProbeY;
    s.probeVX = ProbeVX;
    s.probeVY = ProbeVY;
    s.deltaV1 = DeltaV1;
    s.excessSpeed = ExcessSpeed;
    // The counts are the lengths of the snapshot's arrays, three here and two for the planets
    // below, and must change together with them.
    std::copy_n(BodyX, 3, s.bodyX);
    std::copy_n(BodyY, 3, s.bodyY);
    std::copy_n(BodyGM, 3, s.bodyGM);
    std::copy_n(PlanetRadius, 2, s.planetRadius);
    std::copy_n(PlanetAngle, 2, s.planetAngle);
    s.planetSpeed = PlanetSpeed;
    s.earthDirX = EarthDirX;
    s.earthDirY = EarthDirY;
    s.paused = Paused;
    s.stopRun = StopRun;
    s.probeEnabled = ProbeEnabled;
    s.autoKicks = AutoKicks;
    return s;
}

// Overwrites the current state without keeping it; the snapshot itself stays unchanged, so many
// flights can start from one.
void RestoreSnapshot(const MissionSnapshot& s) {
    SimJD = s.simJD;
    StartJD = s.startJD;
    Kick2JD = s.kick2JD;
    Kick3JD = s.kick3JD;
    Kick4JD = s.kick4JD;
    Kick2DoneJD = s.kick2DoneJD;
    Kick3DoneJD = s.kick3DoneJD;
    DaysToMars = s.daysToMars;
    DaysAtMars = s.daysAtMars;
    DaysToEarth = s.daysToEarth;
    FrameCount = s.frameCount;
    ProbeX = s.probeX;
    ProbeY = s.probeY;
    ProbeVX = s.probeVX;
    ProbeVY = s.probeVY;
    DeltaV1 = s.deltaV1;
    ExcessSpeed = s.excessSpeed;
    std::copy_n(s.bodyX, 3, BodyX);
    std::copy_n(s.bodyY, 3, BodyY);
    std::copy_n(s.bodyGM, 3, BodyGM);
    std::copy_n(s.planetRadius, 2, PlanetRadius);
    std::copy_n(s.planetAngle, 2, PlanetAngle);
    PlanetSpeed = s.planetSpeed;
    EarthDirX = s.earthDirX;
    EarthDirY = s.earthDirY;
    Paused = s.paused;
    StopRun = s.stopRun;
    ProbeEnabled = s.probeEnabled;
    AutoKicks = s.autoKicks;
}

}  // namespace tramonta
