#include "tramonta/planner/mars_reach.h"

#include <optional>

#include "tramonta/model/ephemerides.h"
#include "tramonta/planner/conic.h"

namespace tramonta {

namespace {

// The ellipse is looked at once a day. Probe and Mars close on each other at
// less than 60 km/s, so between two looks the distance falls at most 2.6
// million km below the lesser of them; the Sun-only ellipse keeps within a
// million km of the model's probe while Mars stays this far off.
constexpr double LookDays = 1;
constexpr long double BetweenLooks = 6e4L * LookDays * SecondsPerDay / 2;
constexpr long double EllipseMargin = 1e9L;

}  // namespace

bool StaysFarFromMars(const MissionState& m, double untilJD, long double distance) {
    const std::optional<Ellipse> orbit =
        Ellipse::Through({m.ProbeX, m.ProbeY}, {m.ProbeVX, m.ProbeVY}, GMSun);
    if (!orbit) return false;
    const double now = static_cast<double>(m.SimJD);
    MissionState planets;
    for (double day = 0; now + day <= untilJD + LookDays; day += LookDays) {
        ComputePlanets(planets, now + day);
        const Vec2 mars{planets.BodyX[Mars], planets.BodyY[Mars]};
        const Vec2 probe = orbit->At(day * SecondsPerDay).position;
        if (Norm(probe - mars) <= distance + BetweenLooks + EllipseMargin) return false;
    }
    return true;
}

}  // namespace tramonta
