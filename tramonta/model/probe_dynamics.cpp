#include "tramonta/model/probe_dynamics.h"

#include <cmath>

#include "tramonta/model/mission_state.h"

namespace tramonta {

namespace {
// Inputs and result of the throttle's computation live in memory, so that
// the compiler can neither fold nor drop it.
volatile long double throttleA = 0.2L;
volatile long double throttleB = 3.2L;
volatile long double throttleSink;
}  // namespace

void ThrottleWork(int work) {
    for (int i = 0; i < work; ++i) {
        const long double p = std::sin(throttleA) * std::cos(throttleB);
        throttleSink = std::sqrt(p * p);
    }
}

void IntegrateProbeFrame(int throttle) {
    long double t = 0;
    do {
        ThrottleWork(throttle);
        long double ax[3], ay[3];
        for (int body = Sun; body <= Mars; ++body) {
            const long double dx = BodyX[body] - ProbeX;
            const long double dy = BodyY[body] - ProbeY;
            const long double d = std::sqrt(dx * dx + dy * dy);
            ax[body] = (dx * BodyGM[body]) / (d * d * d);
            ay[body] = (dy * BodyGM[body]) / (d * d * d);
        }
        const long double sumX = (ax[Sun] + ax[Earth]) + ax[Mars];
        const long double sumY = (ay[Sun] + ay[Earth]) + ay[Mars];
        ProbeVX = sumX * SubStepSeconds + ProbeVX;
        ProbeVY = sumY * SubStepSeconds + ProbeVY;
        ProbeX = ProbeVX * SubStepSeconds + ProbeX;
        ProbeY = ProbeVY * SubStepSeconds + ProbeY;
        t = t + SubStepSeconds;
    } while (!(t >= FrameSeconds));
}

long double ProbeSpeed() {
    return std::sqrt(ProbeVX * ProbeVX + ProbeVY * ProbeVY);
}

long double ProbeDistance(Body body) {
    const long double dx = ProbeX - BodyX[body];
    const long double dy = ProbeY - BodyY[body];
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace tramonta
