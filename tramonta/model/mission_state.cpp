/*
 * Holds a mission's values as variables at namespace scope and puts them all back to zero or
 * empty. Their static storage starts them at the same values, so a reset equals the program's
 * start. A variable added here needs its line in ResetMissionState too, or it keeps its value from
 * the mission before.
 */
#include "tramonta/model/mission_state.h"

#include "tramonta/model/calendar.h"

namespace tramonta {

long double SimJD;
double StartJD;
double Kick2JD, Kick3JD, Kick4JD;
double Kick2DoneJD, Kick3DoneJD;
int DaysToMars, DaysAtMars, DaysToEarth;
int FrameCount;
std::string DayText, MonthText, YearText;

long double ProbeX, ProbeY;
long double ProbeVX, ProbeVY;
long double DeltaV1;
long double ExcessSpeed;

long double BodyX[3], BodyY[3];
long double BodyGM[3];
long double PlanetRadius[2];
long double PlanetAngle[2];
long double PlanetSpeed;
long double EarthDirX, EarthDirY;

unsigned char Paused;
unsigned char StopRun;
unsigned char ReadoutDue;
unsigned char ProbeEnabled;
unsigned char AutoKicks;

void ResetMissionState() {
    SimJD = 0;
    StartJD = 0;
    Kick2JD = Kick3JD = Kick4JD = 0;
    Kick2DoneJD = Kick3DoneJD = 0;
    DaysToMars = DaysAtMars = DaysToEarth = 0;
    FrameCount = 0;
    DayText.clear();
    MonthText.clear();
    YearText.clear();
    ProbeX = ProbeY = ProbeVX = ProbeVY = 0;
    DeltaV1 = ExcessSpeed = 0;
    // This clears the attraction constants as well, so BodyGM must be filled again before a body
    // attracts.
    for (int i = 0; i < 3; ++i) BodyX[i] = BodyY[i] = BodyGM[i] = 0;
    for (int i = 0; i < 2; ++i) PlanetRadius[i] = PlanetAngle[i] = 0;
    PlanetSpeed = EarthDirX = EarthDirY = 0;
    Paused = StopRun = ReadoutDue = ProbeEnabled = AutoKicks = 0;
    ForgetDateBoxText();
}

}  // namespace tramonta
