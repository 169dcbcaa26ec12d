#include "tramonta/planner/transfer_estimate.h"

#include <algorithm>
#include <cmath>

#include "tramonta/model/ephemerides.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/planner/plan_limits.h"

namespace tramonta {

namespace {

constexpr long double MaxStep = 20 * SecondsPerDay;

// The state Kick 1 gives the probe, computed by the run's own departure.
struct State {
    Vec2 r, v;
};
State DepartureState(double startJD, long double speed) {
    MissionState m;
    Launch(m, startJD, speed);
    return State{{m.ProbeX, m.ProbeY}, {m.ProbeVX, m.ProbeVY}};
}

// Roots of the signed miss between neighbouring samples of one crossing,
// by linear interpolation; `make` builds the estimate of a root.
template <typename Make>
void Roots(const std::vector<Passage>& a, const std::vector<Passage>& b, long double speedA,
           long double speedB, Make make) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const Passage& p = a[i];
        const Passage& q = b[i];
        if (p.relativeSpeed == 0 || q.relativeSpeed == 0) continue;
        if ((p.signedMiss < 0) == (q.signedMiss < 0)) continue;
        // A jump between far passages is no crossing of the planet.
        if (std::fabs(p.jd - q.jd) > 20 || std::fabs(p.signedMiss - q.signedMiss) > 0.2L * AU)
            continue;
        const long double f = p.signedMiss / (p.signedMiss - q.signedMiss);
        const long double slope = (q.signedMiss - p.signedMiss) / (speedB - speedA);
        const Passage at{p.jd + double(f) * (q.jd - p.jd), 0,
                         p.relativeSpeed + f * (q.relativeSpeed - p.relativeSpeed),
                         p.crossSpeed + f * (q.crossSpeed - p.crossSpeed)};
        make(speedA + f * (speedB - speedA), at, slope);
    }
}

}  // namespace

PlanetTable::PlanetTable(double firstJD, double lastJD) : first_(firstJD) {
    const auto n = std::size_t((lastJD - firstJD) / Step) + 2;
    rows_.resize(n);
    MissionState m;
    for (std::size_t i = 0; i < n; ++i) {
        ComputePlanets(m, first_ + double(i) * Step);
        rows_[i].at[EarthPlanet] = {m.BodyX[Earth], m.BodyY[Earth]};
        rows_[i].at[MarsPlanet] = {m.BodyX[Mars], m.BodyY[Mars]};
    }
}

Vec2 PlanetTable::Position(Planet p, double jd) const {
    const double u = std::clamp((jd - first_) / Step, 0.0, double(rows_.size() - 2));
    const auto i = std::size_t(u);
    const long double f = u - double(i);
    const Vec2 a = rows_[i].at[p], b = rows_[i + 1].at[p];
    return a + f * (b - a);
}

Vec2 PlanetTable::Velocity(Planet p, double jd) const {
    const double u = std::clamp((jd - first_) / Step, 0.0, double(rows_.size() - 2));
    const auto i = std::size_t(u);
    return (1 / (Step * SecondsPerDay)) * (rows_[i + 1].at[p] - rows_[i].at[p]);
}

std::vector<Passage> Passages(const Ellipse& arc, double epochJD, Planet planet,
                              const PlanetTable& table, double maxDays) {
    std::vector<Passage> passages(2, Passage{0, 0, 0, 0});
    for (std::size_t branch = 0; branch < 2; ++branch) {
        // The planet's distance from the Sun changes slowly: three rounds of
        // "where does the arc cross the planet's present distance" suffice.
        long double t = 0;
        bool crosses = true;
        long double radius = Norm(table.Position(planet, epochJD));
        for (int round = 0; round < 3 && crosses; ++round) {
            const std::vector<long double> times = arc.TimesAtRadius(radius);
            crosses = !times.empty();
            if (!crosses) break;
            t = times[branch];
            radius = Norm(table.Position(planet, epochJD + double(t / SecondsPerDay)));
        }
        if (!crosses) continue;
        // From the crossing to the closest approach: the time of closest
        // approach on the straight line through the present relative state,
        // again from there; a grazing arc moves slowly and needs a few rounds.
        // Where the rounds do not settle, the arc only drifts along beside
        // the planet: no passage.
        Vec2 p, v, w;
        bool settled = false;
        for (int round = 0; round < 20 && !settled; ++round) {
            const double jd = epochJD + double(t / SecondsPerDay);
            const Ellipse::Motion m = arc.At(t);
            p = m.position - table.Position(planet, jd);
            v = m.velocity;
            w = v - table.Velocity(planet, jd);
            const long double step = std::clamp(-Dot(p, w) / Dot(w, w), -MaxStep, MaxStep);
            t += step;
            settled = std::fabs(step) < 600;
        }
        if (!settled || t < 0 || t / SecondsPerDay > maxDays) continue;
        const long double speed = Norm(w);
        passages[branch] = Passage{epochJD + double(t / SecondsPerDay), Cross(p, w) / speed, speed,
                                   std::fabs(Cross(w, v)) / Norm(v)};
    }
    return passages;
}

std::vector<Kick1Estimate> Kick1Estimates(double startJD, long double low, long double high,
                                          long double step, const PlanetTable& table) {
    constexpr double MaxDays = 500;
    std::vector<Kick1Estimate> found;
    std::vector<Passage> previous;
    long double previousSpeed = 0;
    for (long double speed = low; speed <= high; speed += step) {
        const State s = DepartureState(startJD, speed);
        std::vector<Passage> now;
        if (const auto arc = Ellipse::Through(s.r, s.v, GMSun))
            now = Passages(*arc, startJD, MarsPlanet, table, MaxDays);
        Roots(previous, now, previousSpeed, speed, [&](long double v, Passage at, long double k) {
            found.push_back(Kick1Estimate{v, at, k});
        });
        previous = now;
        previousSpeed = speed;
    }
    std::sort(found.begin(), found.end(), [](const Kick1Estimate& a, const Kick1Estimate& b) {
        return a.arrival.crossSpeed < b.arrival.crossSpeed;
    });
    return found;
}

bool HeldOnTheWayIn(const Passage& arrival) {
    // Across the direction of flight the probe must be slower than a circular
    // orbit about Mars some 150,000 km out.
    constexpr long double MaxCrossSpeed = 600;
    return arrival.relativeSpeed <= KickLimit && arrival.crossSpeed <= MaxCrossSpeed;
}

bool MayBeHeld(const Passage& arrival) {
    // A few thousand km from Mars the passage adds some 4 km/s to the
    // arrival speed, and the escape speed there is about as much.
    constexpr long double MaxArrivalSpeed = 5000;
    return arrival.relativeSpeed <= MaxArrivalSpeed;
}

Vec2 Kicked(Vec2 velocity, long double dv) {
    return ((Norm(velocity) + dv) / Norm(velocity)) * velocity;
}

std::vector<ReturnEstimate> ReturnEstimates(const std::vector<PauseState>& pauses,
                                            long double limit, const PlanetTable& table,
                                            double maxDays) {
    constexpr long double Step = 25;
    std::vector<ReturnEstimate> found;
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        const PauseState& p = pauses[i];
        const double epoch = p.day + 0.1;
        std::vector<Passage> previous;
        long double previousSpeed = 0;
        for (long double dv = -limit; dv <= limit; dv += Step) {
            std::vector<Passage> now;
            const auto escape = EscapeAsymptote(p.probe - p.planet,
                                                Kicked(p.velocity, dv) - p.planetVelocity, GMMars);
            if (escape) {
                const Vec2 leaving = p.planetVelocity + escape->speed * escape->direction;
                const auto arc = Ellipse::Through(p.planet, leaving, GMSun);
                if (arc && arc->Perihelion() < 1.05L * AU)
                    now = Passages(*arc, epoch, EarthPlanet, table, maxDays);
            }
            Roots(previous, now, previousSpeed, dv, [&](long double v, Passage at, long double k) {
                found.push_back(ReturnEstimate{i, v, at, k});
            });
            previous = now;
            previousSpeed = dv;
        }
    }
    std::sort(found.begin(), found.end(), [](const ReturnEstimate& a, const ReturnEstimate& b) {
        return std::fabs(a.speed) < std::fabs(b.speed);
    });
    return found;
}

}  // namespace tramonta
