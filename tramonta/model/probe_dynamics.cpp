#include "tramonta/model/probe_dynamics.h"

#include <cmath>

#include "numeric/extended_real.h"

namespace tramonta {

void IntegrateProbeFrame(MissionState& m) {
    // The frame in locals of the extended real, which the loop computes in
    // wherever long double is another type (see numeric/extended_real.h).
    using numeric::ExtendedReal;
    using std::sqrt;
    const ExtendedReal step = SubStepSeconds, frame = FrameSeconds;
    ExtendedReal bodyX[3], bodyY[3], gm[3];
    for (int body = Sun; body <= Mars; ++body) {
        bodyX[body] = m.BodyX[body];
        bodyY[body] = m.BodyY[body];
        gm[body] = m.BodyGM[body];
    }
    ExtendedReal x = m.ProbeX, y = m.ProbeY, vx = m.ProbeVX, vy = m.ProbeVY;
    ExtendedReal t = 0;
    do {
        ExtendedReal ax[3], ay[3];
        for (int body = Sun; body <= Mars; ++body) {
            const ExtendedReal dx = bodyX[body] - x;
            const ExtendedReal dy = bodyY[body] - y;
            const ExtendedReal d = sqrt(dx * dx + dy * dy);
            const ExtendedReal d3 = d * d * d;
            ax[body] = (dx * gm[body]) / d3;
            ay[body] = (dy * gm[body]) / d3;
        }
        const ExtendedReal sumX = (ax[Sun] + ax[Earth]) + ax[Mars];
        const ExtendedReal sumY = (ay[Sun] + ay[Earth]) + ay[Mars];
        vx = sumX * step + vx;
        vy = sumY * step + vy;
        x = vx * step + x;
        y = vy * step + y;
        t = t + step;
    } while (!(t >= frame));
    m.ProbeX = static_cast<long double>(x);
    m.ProbeY = static_cast<long double>(y);
    m.ProbeVX = static_cast<long double>(vx);
    m.ProbeVY = static_cast<long double>(vy);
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
