#include "tramonta/planner/start_search.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/planner/plan_limits.h"
#include "tramonta/planner/transfer_estimate.h"

namespace tramonta {

namespace {

constexpr double TableDays = 560;  // the longest transfer estimated, and a margin
// Days either side of a year within which a window whose best day lies in
// the year is looked for first.
constexpr double Margin = 90;

// The least Kick 1 speed whose estimated transfer meets Mars so that Kick 2
// may hold the probe (on its way in); infinite when there is none.
long double LeastKick1(double startJD, long double step, bool heldOnTheWayIn,
                       const PlanetTable& table) {
    long double least = HUGE_VALL;
    for (const Kick1Estimate& e : Kick1Estimates(startJD, EscapeKickMin, Kick1Max, step, table))
        if (heldOnTheWayIn ? HeldOnTheWayIn(e.arrival) : MayBeHeld(e.arrival))
            least = std::min(least, e.speed);
    return least;
}

double FirstJD() {
    return DateToJD(1, 1, FirstStartYear);
}

}  // namespace

std::vector<double> WindowStartJDs(int year, bool heldOnTheWayIn) {
    const double yearFirst = DateToJD(1, 1, year), yearLast = DateToJD(31, 12, year);
    const double first = std::max(FirstJD(), DateToJD(1, 1, year - 2));
    const double last = std::min(LastWorkingStartJD(), DateToJD(31, 12, year + 2));
    const PlanetTable table(first, last + TableDays);
    // Every other day, coarsely: the window in the year, or else the one
    // whose best day lies nearest to it.
    struct Run {
        double from = 0, to = 0, best = 0;
        long double speed = HUGE_VALL;
    };
    constexpr double Step = 2;
    std::map<double, long double> coarse;  // each day's least Kick 1, once
    const auto speedOn = [&](double day) {
        const auto [at, fresh] = coarse.try_emplace(day);
        if (fresh) at->second = LeastKick1(day, 10, heldOnTheWayIn, table);
        return at->second;
    };
    // The chosen run among the days from `from` to `to`, and its distance
    // from the year.
    const auto choose = [&](double from, double to) {
        Run run, chosen;
        double chosenDistance = HUGE_VAL;
        const auto close = [&] {
            if (!std::isfinite(run.speed)) return;
            const double distance = run.best < yearFirst  ? yearFirst - run.best
                                    : run.best > yearLast ? run.best - yearLast
                                                          : 0;
            if (distance < chosenDistance ||
                (distance == chosenDistance && run.speed < chosen.speed)) {
                chosenDistance = distance;
                chosen = run;
            }
            run = Run{};
        };
        for (double day = from; day <= to; day += Step) {
            const long double speed = speedOn(day);
            if (!std::isfinite(speed)) {
                close();
                continue;
            }
            if (!std::isfinite(run.speed)) run.from = day;
            run.to = day;
            if (speed < run.speed) {
                run.speed = speed;
                run.best = day;
            }
        }
        close();
        return std::pair{chosen, chosenDistance};
    };
    // The year and a season either side first: a window whose best day lies
    // in the year, with no window running over the edges of those days,
    // beats every window beyond them. Only else the whole five years.
    const double nearFrom =
        first + Step * std::max(0.0, std::ceil((yearFirst - Margin - first) / Step));
    double nearTo = nearFrom;
    while (nearTo + Step <= std::min(last, yearLast + Margin)) nearTo += Step;
    auto [chosen, distance] = choose(nearFrom, nearTo);
    const bool openEdge = (nearFrom > first && std::isfinite(speedOn(nearFrom))) ||
                          (nearTo + Step <= last && std::isfinite(speedOn(nearTo)));
    if (distance != 0 || openEdge) std::tie(chosen, distance) = choose(first, last);
    // Then every day of the window, more finely.
    std::vector<std::pair<long double, double>> days;
    for (double day = std::max(first, chosen.from - Step); day <= std::min(last, chosen.to + Step);
         ++day) {
        const long double speed = LeastKick1(day, 5, heldOnTheWayIn, table);
        if (std::isfinite(speed)) days.emplace_back(speed, day);
    }
    std::sort(days.begin(), days.end());
    std::vector<double> result;
    for (const auto& d : days) result.push_back(d.second);
    return result;
}

std::optional<Plan> NearestWorkingPlan(double startJD, int maxDays,
                                       const std::function<void(double)>& trying) {
    for (int k = 1; k <= maxDays; ++k)
        for (const double day : {startJD + k, startJD - k}) {
            if (day < FirstJD() || !MayPlan(day)) continue;
            if (trying) trying(day);
            if (auto plan = PlanMission(day)) return plan;
        }
    return std::nullopt;
}

}  // namespace tramonta
