#pragma once
// A copy of the mission state that a flight can go on from: a search flies
// the common part of many candidate missions once and each candidate from
// there.
#include "tramonta/model/mission_state.h"

namespace tramonta {

struct MissionSnapshot {
    long double simJD;
    double startJD, kick2JD, kick3JD, kick4JD, kick2DoneJD, kick3DoneJD;
    int daysToMars, daysAtMars, daysToEarth, frameCount;
    long double probeX, probeY, probeVX, probeVY, deltaV1, excessSpeed;
    long double bodyX[3], bodyY[3], bodyGM[3];
    long double planetRadius[2], planetAngle[2], planetSpeed, earthDirX, earthDirY;
    unsigned char paused, stopRun, probeEnabled, autoKicks;
};

// Every variable of the state that a flight reads, the date texts excepted.
MissionSnapshot TakeSnapshot();
void RestoreSnapshot(const MissionSnapshot& s);

}  // namespace tramonta
