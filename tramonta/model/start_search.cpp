#include <algorithm>
#include <cmath>
#include <vector>

#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/plan_check.h"
#include "tramonta/model/planner.h"
#include "tramonta/model/transfer_estimate.h"

namespace tramonta {

namespace {

constexpr double TableDays = 560;  // the longest transfer estimated, and a margin

// The least Kick 1 speed whose estimated transfer meets Mars slowly enough
// for Kick 2 to hold the probe; infinite when there is none.
long double LeastKick1(double startJD, long double step, const PlanetTable& table) {
    long double least = HUGE_VALL;
    for (const Kick1Estimate& e : Kick1Estimates(startJD, EscapeKickMin, Kick1Max, step, table))
        if (Holdable(e.arrival)) least = std::min(least, e.speed);
    return least;
}

double FirstJD() {
    return DateToJD(1, 1, FirstStartYear);
}

double LastJD() {
    return DateToJD(31, 12, LastStartYear);
}

}  // namespace

double BestStartJD(int year) {
    const double yearFirst = DateToJD(1, 1, year), yearLast = DateToJD(31, 12, year);
    const double first = std::max(FirstJD(), DateToJD(1, 1, year - 2));
    const double last = std::min(LastJD(), DateToJD(31, 12, year + 2));
    const PlanetTable table(first, last + TableDays);
    // Every other day, coarsely: each launch window is a run of days with a
    // finite speed; its best day the least speed of the run.
    constexpr double Step = 2;
    double bestDay = 0, bestDistance = HUGE_VAL;
    long double bestSpeed = HUGE_VALL, runSpeed = HUGE_VALL;
    double runDay = 0;
    const auto closeRun = [&] {
        if (!std::isfinite(runSpeed)) return;
        const double distance = runDay < yearFirst  ? yearFirst - runDay
                                : runDay > yearLast ? runDay - yearLast
                                                    : 0;
        if (distance < bestDistance || (distance == bestDistance && runSpeed < bestSpeed)) {
            bestDistance = distance;
            bestSpeed = runSpeed;
            bestDay = runDay;
        }
        runSpeed = HUGE_VALL;
    };
    for (double day = first; day <= last; day += Step) {
        const long double speed = LeastKick1(day, 10, table);
        if (!std::isfinite(speed)) closeRun();
        if (speed < runSpeed) {
            runSpeed = speed;
            runDay = day;
        }
    }
    closeRun();
    if (!std::isfinite(bestSpeed)) return DateToJD(1, 7, year);
    // Then finely around the best day of the chosen window.
    double refined = bestDay;
    long double refinedSpeed = HUGE_VALL;
    for (double day = std::max(first, bestDay - 3); day <= std::min(last, bestDay + 3); ++day) {
        const long double speed = LeastKick1(day, 1, table);
        if (speed < refinedSpeed) {
            refinedSpeed = speed;
            refined = day;
        }
    }
    return refined;
}

std::optional<double> NearestWorkingStartJD(double startJD, int maxDays) {
    const PlanetTable table(std::max(FirstJD(), startJD - maxDays),
                            std::min(LastJD(), startJD + maxDays) + TableDays);
    for (int k = 1; k <= maxDays; ++k)
        for (const double day : {startJD + k, startJD - k}) {
            if (day < FirstJD() || day > LastJD()) continue;
            if (!std::isfinite(LeastKick1(day, 10, table))) continue;
            if (PlanMission(day)) return day;
        }
    return std::nullopt;
}

}  // namespace tramonta
