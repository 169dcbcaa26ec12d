#include "radedi/model/throw_physics.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"

namespace radedi {

long double SimTime;
long double TimeStep;
long double PosX, PosY;
long double VelX, VelY;
long double Speed;
long double AccX, AccY;
long double Distance;
long double StartSpeed;
bool Paused;

void ResetThrowState() {
    SimTime = TimeStep = 0.0L;
    PosX = PosY = VelX = VelY = Speed = AccX = AccY = Distance = 0.0L;
    StartSpeed = 0.0L;
    Paused = false;
}

void StartThrow(int heightKm) {
    PosX = 0.0L;
    PosY = static_cast<long double>(heightKm) * 1000.0L + EarthRadius;
    Distance = std::sqrt(PosX * PosX + PosY * PosY);
    VelY = 0.0L;
    VelX = StartSpeed;
    SimTime = 0.0L;
    TimeStep = 0.2L;
}

void StepThrow() {
    SimTime = SimTime + TimeStep;
    // Distance still holds the value of the previous step.
    AccX = (-EarthGM * PosX) / (Distance * Distance * Distance);
    AccY = (-EarthGM * PosY) / (Distance * Distance * Distance);
    // Velocity first, then the position with the new velocity.
    VelX = VelX + AccX * TimeStep;
    VelY = VelY + AccY * TimeStep;
    Speed = std::sqrt(VelX * VelX + VelY * VelY);
    PosX = PosX + VelX * TimeStep;
    PosY = PosY + VelY * TimeStep;
    Distance = std::sqrt(PosX * PosX + PosY * PosY);
}

ThrowEnd TestThrowEnd() {
    if (Distance <= EarthRadius) return ThrowEnd::Landed;
    if (SimTime > TimeLimit) return ThrowEnd::TimeUp;
    return ThrowEnd::None;
}

long double LandingRange() {
    // Angle at the centre from the start direction (y) towards the throw
    // direction (x), within -pi..pi: the shorter way round.
    const long double theta = std::atan2(PosX, PosY);
    return std::fabs(Distance * theta) / 1000.0L;
}

std::string Readout::Text() const {
    return plat::FloatToStrF(value, precision, 0);
}

Readouts CurrentReadouts() {
    return Readouts{{Speed * KmhFactor, 6}, {Speed, 6}, {Distance / 1000.0L, 9}};
}

std::string RangeText(long double rangeKm) {
    return "Wurfweite = " + plat::FloatToStrF(rangeKm, 6, 0) + " Km";
}

long long ThrottlePasses(double throttleStep, int position, int maximum) {
    const double bound = (maximum - position) / 20.0;
    return std::max(1LL, static_cast<long long>(std::ceil(std::expm1(bound) / throttleStep)));
}

double ThrottleSeconds(double throttleStep, int position, int maximum) {
    return static_cast<double>(ThrottlePasses(throttleStep, position, maximum)) *
           ThrottlePassSeconds;
}

}  // namespace radedi
