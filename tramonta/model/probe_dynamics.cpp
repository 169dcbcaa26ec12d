#include "tramonta/model/probe_dynamics.h"

#include <cmath>

#include "tramonta/model/mission_state.h"

namespace tramonta {

void IntegrateProbeFrame() {
    long double t = 0;
    do {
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
