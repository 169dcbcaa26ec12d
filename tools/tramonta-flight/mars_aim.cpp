#include "tools/tramonta-flight/mars_aim.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <set>
#include <utility>

#include "tools/tramonta-flight/duration_text.h"
#include "tools/tramonta-flight/progress.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/planner/plan_check.h"
#include "tramonta/planner/plan_limits.h"

namespace flight {

using namespace tramonta;

namespace {

constexpr long double SideSteps[] = {-0.2L, -0.1L, 0.1L, 0.2L};
static_assert(MaxFlightsPerAim == AimRounds + std::size(SideSteps));

// One start date's search between two speeds whose passages lie on either
// side of Mars: the bracket [a, b] with the signed misses at its ends, and
// the flights flown so far.
struct Aim {
    double jd;
    long double a, missA, b, missB;
    std::vector<GridPoint> flown{};
    bool near = false;  // a passage within MarsAimNear, or no narrower bracket in 0.1 m/s

    // The next speed by the Illinois method; nothing once the bracket is
    // down to one step of the speed texts.
    std::optional<long double> Next() const {
        const long double c = FlownSpeed((a * missB - b * missA) / (missB - missA));
        if (c == a || c == b) return std::nullopt;
        return c;
    }
    void Take(const GridPoint& g) {
        flown.push_back(g);
        if ((g.signedMars < 0) != (missB < 0)) {
            a = b;
            missA = missB;
        } else {
            missA /= 2;
        }
        b = g.speed;
        missB = g.signedMars;
        near = g.closestMars < MarsAimNear;
    }
    // The flown speed that passed nearest, or the nearer end of the bracket.
    long double Nearest() const {
        long double best = std::fabs(missA) < std::fabs(missB) ? a : b;
        long double least = std::min(std::fabs(missA), std::fabs(missB));
        for (const GridPoint& g : flown)
            if (g.closestMars < least) {
                least = g.closestMars;
                best = g.speed;
            }
        return best;
    }
};

std::vector<Aim> Brackets(const std::vector<GridPoint>& grid) {
    std::vector<Aim> aims;
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        const GridPoint &p = grid[i], &q = grid[i + 1];
        if (p.jd != q.jd || !SamePassage(p, q)) continue;
        if ((p.signedMars < 0) == (q.signedMars < 0)) continue;
        aims.push_back(Aim{
            .jd = p.jd, .a = p.speed, .missA = p.signedMars, .b = q.speed, .missB = q.signedMars});
    }
    return aims;
}

}  // namespace

std::optional<std::string> AimDurationLine(std::size_t aims, int workers,
                                           double firstRoundSeconds) {
    const double seconds = firstRoundSeconds * AverageFlightsPerAim;
    if (seconds <= 60) return std::nullopt;
    return "tramonta-flight: " + std::to_string(aims) + " Ziele auf den Mars, je bis zu " +
           std::to_string(MaxFlightsPerAim) + " Flüge auf " + std::to_string(workers) +
           (workers == 1 ? " Kern" : " Kernen") + ", etwa " + DurationText(seconds);
}

std::vector<GridPoint> AimAtMars(const std::vector<GridPoint>& grid, const GridOptions& o) {
    std::vector<Aim> aims = Brackets(grid);
    if (aims.empty()) return {};
    // The time left once the first round has shown how fast the aimed
    // flights go, and how long they will take.
    Progress progress(aims.size() * MaxFlightsPerAim, o.progress, "auf den Mars gezielte Flüge",
                      aims.size());
    std::size_t done = 0;
    const auto start = std::chrono::steady_clock::now();
    // One batch of flights for all the searches at once; each search counts
    // its `slots` in the batch as done, those it does not fly at once.
    const auto fly = [&](std::vector<GridPoint>& batch, std::size_t slots) {
        done += aims.size() * slots - batch.size();
        FlyToClosest(batch, Workers(o), [&](std::size_t n) { progress.Update(done + n); });
        done += batch.size();
        progress.Update(done);
    };
    for (int round = 0; round < AimRounds; ++round) {
        std::vector<GridPoint> batch;
        std::vector<Aim*> from;
        for (Aim& aim : aims) {
            const std::optional<long double> next = aim.near ? std::nullopt : aim.Next();
            aim.near = !next;
            if (!next) continue;
            batch.push_back(GridPoint{.jd = aim.jd, .speed = *next});
            from.push_back(&aim);
        }
        fly(batch, 1);
        for (std::size_t i = 0; i < batch.size(); ++i) from[i]->Take(batch[i]);
        if (round > 0) continue;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (const auto line = AimDurationLine(aims.size(), Workers(o), took.count()))
            progress.Say(*line);
    }
    // Each start date and speed flown once, in the grid or here.
    std::set<std::pair<double, long double>> flown;
    for (const GridPoint& g : grid) flown.emplace(g.jd, g.speed);
    for (const Aim& aim : aims)
        for (const GridPoint& g : aim.flown) flown.emplace(g.jd, g.speed);
    std::vector<GridPoint> batch;
    std::vector<Aim*> from;
    for (Aim& aim : aims) {
        const long double centre = aim.Nearest();
        for (const long double step : SideSteps) {
            const long double v = FlownSpeed(centre + step);
            if (v < EscapeKickMin || v > Kick1Max || !flown.emplace(aim.jd, v).second) continue;
            batch.push_back(GridPoint{.jd = aim.jd, .speed = v});
            from.push_back(&aim);
        }
    }
    fly(batch, std::size(SideSteps));
    for (std::size_t i = 0; i < batch.size(); ++i) from[i]->flown.push_back(batch[i]);
    std::vector<GridPoint> flights;
    for (const Aim& aim : aims) flights.insert(flights.end(), aim.flown.begin(), aim.flown.end());
    return flights;
}

}  // namespace flight
