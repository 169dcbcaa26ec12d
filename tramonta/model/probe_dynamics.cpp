#include "tramonta/model/probe_dynamics.h"

#include <cmath>

namespace tramonta {

void IntegrateProbeFrame(MissionState& m) {
    long double t = 0;
    do {
        long double ax[3], ay[3];
        for (int body = Sun; body <= Mars; ++body) {
            const long double dx = m.BodyX[body] - m.ProbeX;
            const long double dy = m.BodyY[body] - m.ProbeY;
            const long double d = std::sqrt(dx * dx + dy * dy);
            ax[body] = (dx * m.BodyGM[body]) / (d * d * d);
            ay[body] = (dy * m.BodyGM[body]) / (d * d * d);
        }
        const long double sumX = (ax[Sun] + ax[Earth]) + ax[Mars];
        const long double sumY = (ay[Sun] + ay[Earth]) + ay[Mars];
        m.ProbeVX = sumX * SubStepSeconds + m.ProbeVX;
        m.ProbeVY = sumY * SubStepSeconds + m.ProbeVY;
        m.ProbeX = m.ProbeVX * SubStepSeconds + m.ProbeX;
        m.ProbeY = m.ProbeVY * SubStepSeconds + m.ProbeY;
        t = t + SubStepSeconds;
    } while (!(t >= FrameSeconds));
}

long double ProbeSpeed(const MissionState& m) {
    return std::sqrt(m.ProbeVX * m.ProbeVX + m.ProbeVY * m.ProbeVY);
}

long double ProbeDistance(const MissionState& m, Body body) {
    const long double dx = m.ProbeX - m.BodyX[body];
    const long double dy = m.ProbeY - m.BodyY[body];
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace tramonta
