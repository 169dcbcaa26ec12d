/*
 * Integrates one throw in metres and seconds and derives its range, texts and throttle counts.
 * StartThrow has to run before the first StepThrow, because each step divides by the Distance left
 * by the one before. TestThrowEnd reads the state after a step, and LandingRange applies once that
 * answers Landed.
 */
#include "radedi/model/throw_physics.h"

#include <algorithm>
#include <cmath>

#include "numeric/elementary.h"
#include "platform/format.h"

namespace radedi {

void StartThrow(ThrowState& s, int heightKm) {
    s.PosX = 0.0L;
    s.PosY = static_cast<ExtendedReal>(heightKm) * 1000.0L + EarthRadius;
    // The first StepThrow divides by the cube of this. A height of 400 km gives 6778000 m.
    s.Distance = numeric::Sqrt(s.PosX * s.PosX + s.PosY * s.PosY);
    s.VelY = 0.0L;
    s.VelX = s.StartSpeed;
    s.SimTime = 0.0L;
    s.TimeStep = 0.2L;
}

void StepThrow(ThrowState& s) {
    s.SimTime = s.SimTime + s.TimeStep;
    // Distance still holds the value of the previous step.
    s.AccX = (-EarthGM * s.PosX) / (s.Distance * s.Distance * s.Distance);
    s.AccY = (-EarthGM * s.PosY) / (s.Distance * s.Distance * s.Distance);
    // Velocity first, then the position with the new velocity.
    s.VelX = s.VelX + s.AccX * s.TimeStep;
    s.VelY = s.VelY + s.AccY * s.TimeStep;
    s.Speed = numeric::Sqrt(s.VelX * s.VelX + s.VelY * s.VelY);
    s.PosX = s.PosX + s.VelX * s.TimeStep;
    s.PosY = s.PosY + s.VelY * s.TimeStep;
    s.Distance = numeric::Sqrt(s.PosX * s.PosX + s.PosY * s.PosY);
}

ThrowEnd TestThrowEnd(const ThrowState& s) {
    if (s.Distance <= EarthRadius) return ThrowEnd::Landed;
    // Storing StopTime in SimTime ends a run here: 20000010 exceeds 2e7, so the answer is TimeUp
    // unless the body has landed.
    if (s.SimTime > TimeLimit) return ThrowEnd::TimeUp;
    return ThrowEnd::None;
}

ExtendedReal LandingRange(const ThrowState& s) {
    // Angle at the centre from the start direction (y) towards the throw
    // direction (x), within -pi..pi: the shorter way round.
    const ExtendedReal theta = numeric::Atan2(s.PosX, s.PosY);
    // At x = 6378000 and y = 0 theta is pi/2, a range of about 10018.5 km.
    return numeric::Abs(s.Distance * theta) / 1000.0L;
}

std::string Readout::Text() const {
    return plat::FloatToStrF(static_cast<long double>(value), precision, 0);
}

Readouts CurrentReadouts(const ThrowState& s) {
    return Readouts{{s.Speed * KmhFactor, 6}, {s.Speed, 6}, {s.Distance / 1000.0L, 9}};
}

std::string RangeText(ExtendedReal rangeKm) {
    return "Wurfweite = " + plat::FloatToStrF(static_cast<long double>(rangeKm), 6, 0) + " Km";
}

long long ThrottlePasses(double throttleStep, int position, int maximum) {
    const double bound = (maximum - position) / 20.0;
    // Position 80 of 100 makes bound 1; a throttleStep of 0.001 then gives 1718.28, rounded up to
    // 1719 passes. At the maximum the quotient is 0 and max() lifts it to 1. throttleStep must be
    // above zero.
    return std::max(1LL, static_cast<long long>(std::ceil(std::expm1(bound) / throttleStep)));
}

double ThrottleSeconds(double throttleStep, int position, int maximum) {
    return static_cast<double>(ThrottlePasses(throttleStep, position, maximum)) *
           ThrottlePassSeconds;
}

}  // namespace radedi
