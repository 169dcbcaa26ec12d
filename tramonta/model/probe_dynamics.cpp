/*
 * Moves the probe through one frame in small fixed steps and measures its speed and distances. The
 * integrator copies the state into locals, sums the pull of the three bodies afresh in each step,
 * and writes back just the probe's position and velocity; the bodies' fields are only read.
 */
#include "tramonta/model/probe_dynamics.h"

namespace tramonta {

void IntegrateProbeFrame(MissionState& m) {
    // The frame in locals: where the extended real is the software one, the
    // loop keeps its fields in registers rather than in the state's memory.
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
            const ExtendedReal d = numeric::Sqrt(dx * dx + dy * dy);
            const ExtendedReal d3 = d * d * d;
            ax[body] = (dx * gm[body]) / d3;
            ay[body] = (dy * gm[body]) / d3;
        }
        // Rounding depends on the grouping, so adding the three pulls in another order could
        // change a flight's last digits.
        const ExtendedReal sumX = (ax[Sun] + ax[Earth]) + ax[Mars];
        const ExtendedReal sumY = (ay[Sun] + ay[Earth]) + ay[Mars];
        // The velocity goes first and the position then uses the new one; with the position first
        // this would be plain Euler, whose orbits drift outwards.
        vx = sumX * step + vx;
        vy = sumY * step + vy;
        x = vx * step + x;
        y = vy * step + y;
        t = t + step;
    } while (!(t >= frame));
    m.ProbeX = x;
    m.ProbeY = y;
    m.ProbeVX = vx;
    m.ProbeVY = vy;
}

ExtendedReal ProbeSpeed(const MissionState& m) {
    return numeric::Sqrt(m.ProbeVX * m.ProbeVX + m.ProbeVY * m.ProbeVY);
}

ExtendedReal ProbeDistance(const MissionState& m, Body body) {
    const ExtendedReal dx = m.ProbeX - m.BodyX[body];
    const ExtendedReal dy = m.ProbeY - m.BodyY[body];
    return numeric::Sqrt(dx * dx + dy * dy);
}

}  // namespace tramonta
