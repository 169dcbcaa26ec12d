#pragma once
// The physics of a horizontal throw around a fixed point-mass Earth: the
// state of a throw, one integration step, the end tests, the range along
// the ground and the throttle. Plain C++, no toolkit; the window and the
// command-line tool both run the throw with these functions.
//
// Coordinates: origin at the Earth's centre, y towards the start point, x in
// the direction of the throw. Every physical quantity is an 80-bit extended
// real.
#include <string>

#include "numeric/extended_real.h"

namespace radedi {

// The number the throw computes in: the x87 extended real on every device.
using numeric::ExtendedReal;

inline constexpr ExtendedReal EarthRadius = 6378000.0L;  // m
inline constexpr ExtendedReal EarthGM = 3.987e14L;       // m^3/s^2
inline constexpr ExtendedReal TimeLimit = 2e7L;          // s; a run ends when SimTime exceeds it
inline constexpr ExtendedReal StopTime = 20000010.0L;    // s; stored into SimTime to end a run
inline constexpr ExtendedReal KmhFactor = 3.6L;          // km/h = m/s * 3.6
inline constexpr int ReadoutInterval = 200;              // steps between readout updates

// The state of one throw: one object for each run. The window owns one,
// the command-line tool and every test their own, so throws can run side by
// side on threads. The members start at their program-start values: a reset
// is `state = ThrowState{}`, a snapshot is a copy.
struct ThrowState {
    ExtendedReal SimTime = 0.0L;            // s since the throw
    ExtendedReal TimeStep = 0.0L;           // s, integration step
    ExtendedReal PosX = 0.0L, PosY = 0.0L;  // m
    ExtendedReal VelX = 0.0L, VelY = 0.0L;  // m/s
    ExtendedReal Speed = 0.0L;              // m/s
    ExtendedReal AccX = 0.0L, AccY = 0.0L;  // m/s^2
    ExtendedReal Distance = 0.0L;           // m from the Earth's centre
    ExtendedReal StartSpeed = 0.0L;         // m/s, horizontal start speed
    bool Paused = false;                    // the run waits while set
};

// Start state of a throw from `heightKm` above the ground with s.StartSpeed:
// position, distance, velocity, clock and step.
void StartThrow(ThrowState& s, int heightKm);

// Advances the clock and the body by one time step (semi-implicit Euler,
// the acceleration from the Distance of the previous step).
void StepThrow(ThrowState& s);

enum class ThrowEnd { None, Landed, TimeUp };

// The end tests after a step, in their order: landing before time.
ThrowEnd TestThrowEnd(const ThrowState& s);

// Range along the ground in km of a landed body: the shorter arc between
// the start direction and the landing point, at the landing Distance.
ExtendedReal LandingRange(const ThrowState& s);

// A readout's value, written as FloatToStrF(value, precision, 0).
struct Readout {
    ExtendedReal value;
    int precision;
    std::string Text() const;
};
// The three readouts: speed in km/h and m/s, distance in km.
struct Readouts {
    Readout speedKmh, speedMs, distanceKm;
};
Readouts CurrentReadouts(const ThrowState& s);

// "Wurfweite = <range> Km".
std::string RangeText(ExtendedReal rangeKm);

// The throttle of the speed bar: per step a number of passes that grows
// exponentially as `position` falls below `maximum` (the least n >= 1 with
// ln(1 + n * throttleStep) >= (maximum - position) / 20), each pass taking
// ThrottlePassSeconds of real time.
long long ThrottlePasses(double throttleStep, int position, int maximum);
// A pass's real time: at the start position 80 of the largest Earth, a throw
// of 28000 km/h from 400 km goes once round the Earth in about 30 s.
inline constexpr double ThrottlePassSeconds = 6.0e-7;
// The real time one step takes at that position of the speed bar.
double ThrottleSeconds(double throttleStep, int position, int maximum);

}  // namespace radedi
