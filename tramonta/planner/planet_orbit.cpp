/*
 * Turns a pause into a position relative to the planet, finds the two-body orbit from there, and
 * searches for the smallest kick whose orbit fits the stay limits. A kick changes only the
 * velocity, so the search computes the position once.
 */
#include "tramonta/planner/planet_orbit.h"

#include <algorithm>
#include <cmath>

#include "tramonta/model/probe_dynamics.h"
#include "tramonta/planner/plan_limits.h"

namespace tramonta {

Vec2 FromPlanet(const PauseState& p) {
    return p.probe - (p.planet + FrameSeconds * p.planetVelocity);
}

std::optional<Apsides> BoundApsides(Vec2 r, Vec2 w, long double mu) {
    const long double energy = Dot(w, w) / 2 - mu / Norm(r);
    // Zero energy, a parabola, counts as unbound, and a is positive below.
    if (!(energy < 0)) return std::nullopt;
    const long double a = -mu / (2 * energy);
    const long double h = Cross(r, w);
    // Rounding can take a circular orbit's value just below zero, hence the clamp.
    const long double e = std::sqrt(std::max(0.0L, 1 - h * h / (mu * a)));
    return Apsides{a * (1 - e), a * (1 + e)};
}

std::optional<long double> HoldingKick2(const PauseState& at) {
    const Vec2 r = FromPlanet(at);
    const auto holds = [&](long double dv) {
        const std::optional<Apsides> orbit =
            BoundApsides(r, Kicked(at.velocity, dv) - at.planetVelocity, GMMars);
        return orbit && orbit->near >= MarsPassRadius && orbit->far <= MarsStayRadius;
    };
    if (holds(0)) return 0;
    // Outwards from no kick, braking before speeding up at each magnitude.
    for (long double dv = 1; dv <= KickLimit; ++dv)
        for (const long double kick : {-dv, dv})
            if (holds(kick)) return kick;
    return std::nullopt;
}

}  // namespace tramonta
