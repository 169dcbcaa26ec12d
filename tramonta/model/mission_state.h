#pragma once
// The shared state of a mission: the clock and kick dates, the probe, the
// attracting bodies, the planets' orbital values and the flags through which
// the button handlers steer a running mission. One instance for the process.
#include <limits>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the flight model needs the 80-bit extended real");

namespace tramonta {

// Indices of the attracting bodies; the order matters for the summation.
enum Body { Sun = 0, Earth = 1, Mars = 2 };
// Indices of the planets in PlanetRadius and PlanetAngle.
enum Planet { EarthPlanet = 0, MarsPlanet = 1 };

// Physical constants.
inline constexpr long double GMSun = 1.327421119e20L;
inline constexpr long double GMEarth = 3.985894e14L;
inline constexpr long double GMMars = 4.284092e13L;
inline constexpr long double AU = 1.496e11L;
inline constexpr long double MarsSemiMajorAxis = 227944323200.0L;

// Time and calendar.
extern long double SimJD;
extern double StartJD;
extern double Kick2JD, Kick3JD, Kick4JD;
extern double Kick2DoneJD, Kick3DoneJD;
extern int DaysToMars, DaysAtMars, DaysToEarth;
extern int FrameCount;
extern std::string DayText, MonthText, YearText;

// Probe.
extern long double ProbeX, ProbeY;
extern long double ProbeVX, ProbeVY;
extern long double DeltaV1;
extern long double ExcessSpeed;

// Attracting bodies (Sun, Earth, Mars) and planets (Earth, Mars).
extern long double BodyX[3], BodyY[3];
extern long double BodyGM[3];
extern long double PlanetRadius[2];
extern long double PlanetAngle[2];
extern long double PlanetSpeed;
extern long double EarthDirX, EarthDirY;

// Control flags: one byte holding 0 or 1.
extern unsigned char Paused;
extern unsigned char StopRun;
extern unsigned char ReadoutDue;
extern unsigned char ProbeEnabled;
extern unsigned char AutoKicks;

// Puts every variable to its program-start value (all 0, empty or off), and
// forgets the date box's text.
void ResetMissionState();

}  // namespace tramonta
