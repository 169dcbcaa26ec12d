#pragma once
// The state of a mission: the clock and kick dates, the probe, the attracting
// bodies, the planets' orbital values and the flags through which the button
// handlers steer a running mission.
#include "numeric/extended_real.h"

namespace tramonta {

// The number the model computes in: the x87 extended real on every device.
using numeric::ExtendedReal;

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

// The clock: one pass of the run is a frame of 108 s of the probe's motion.
inline constexpr long double SecondsPerDay = 86400;
inline constexpr long double FrameSeconds = 108;
inline constexpr long double FrameDays = FrameSeconds / SecondsPerDay;
static_assert(FrameDays == 0.00125L, "a frame is 0.00125 days to the last bit");

// The state of one mission. The window owns one; a headless flight, a
// planner search and a test each own theirs. A fresh object is the
// program-start state (all 0 and off); a copy is a snapshot that a flight can
// go on from exactly.
struct MissionState {
    // Time and calendar.
    ExtendedReal SimJD = 0;
    double StartJD = 0;
    double Kick2JD = 0, Kick3JD = 0, Kick4JD = 0;
    double Kick2DoneJD = 0, Kick3DoneJD = 0;
    int DaysToMars = 0, DaysAtMars = 0, DaysToEarth = 0;
    // Which of Kicks 1 to 4 have happened in the current run (Kick 1 set
    // the clock; the others fired, or their planned pause reached),
    // and which of the three travel times above were measured from a kick of
    // this run and are not negative. A run that ends early forgets them.
    unsigned char KickDone[4] = {};
    unsigned char TravelKnown[3] = {};
    int FrameCount = 0;

    // Probe.
    ExtendedReal ProbeX = 0, ProbeY = 0;
    ExtendedReal ProbeVX = 0, ProbeVY = 0;
    ExtendedReal DeltaV1 = 0;
    ExtendedReal ExcessSpeed = 0;

    // Attracting bodies (Sun, Earth, Mars) and planets (Earth, Mars).
    ExtendedReal BodyX[3] = {}, BodyY[3] = {};
    ExtendedReal BodyGM[3] = {};
    ExtendedReal PlanetRadius[2] = {};
    ExtendedReal PlanetAngle[2] = {};
    ExtendedReal PlanetSpeed = 0;
    ExtendedReal EarthDirX = 0, EarthDirY = 0;

    // Control flags: one byte holding 0 or 1.
    unsigned char Paused = 0;
    unsigned char StopRun = 0;
    unsigned char ReadoutDue = 0;
    unsigned char ProbeEnabled = 0;
    unsigned char AutoKicks = 0;
};

}  // namespace tramonta
