/*
 * Groups the flights that have a second kick into launch windows by start day, then asks the
 * planner about each window's days, cheapest first, until one yields a mission. CandidateDays does
 * the grouping and ranking, and PlannedBestStarts walks its lists. The first planning call is
 * timed, and PlanningLine turns that time into an estimate for the whole search. Windows where no
 * tried day works add nothing to the result and are reported through NoBestStartLine.
 */
#include "tools/tramonta-flight/best_starts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/format.h"
#include "tools/tramonta-flight/duration_text.h"
#include "tools/tramonta-flight/progress.h"
#include "tramonta/model/calendar.h"
#include "tramonta/planner/planner.h"

namespace flight {

using namespace tramonta;

std::vector<std::vector<double>> CandidateDays(const std::vector<GridPoint>& flights) {
    // Each held start day with its least total, in order of the days.
    std::map<double, long double> least;
    for (const GridPoint& g : flights)
        if (g.kick2) {
            // Several flights can share a start day; the map keeps one entry per day, and its key
            // order is what lets the loop below find gaps.
            const auto [at, fresh] = least.try_emplace(g.jd, TotalKicks(g));
            if (!fresh) at->second = std::min(at->second, TotalKicks(g));
        }
    std::vector<std::vector<std::pair<long double, double>>> windows;
    double last = 0;
    for (const auto& [jd, total] : least) {
        // The gap is measured from the previous day, not from the window's first, so a window may
        // span more than 120 days. A gap of exactly 120 stays in the same window.
        if (windows.empty() || jd - last > WindowGapDays) windows.emplace_back();
        windows.back().emplace_back(total, jd);
        last = jd;
    }
    std::vector<std::vector<double>> days;
    for (auto& window : windows) {
        // Pairs compare by total first, so equally cheap days end up with the earlier one in
        // front.
        std::sort(window.begin(), window.end());
        days.emplace_back();
        for (const auto& [total, jd] : window) days.back().push_back(jd);
    }
    return days;
}

std::string PlanningLine(const std::vector<std::vector<double>>& windows, double daySeconds,
                         bool firstFound) {
    const auto offered = [](const std::vector<double>& days) {
        return std::min(days.size(), std::size_t(MaxPlannedDays));
    };
    std::size_t most = 0;
    for (const std::vector<double>& days : windows) most += offered(days);
    const std::size_t n = windows.size();
    // A day for each window; where the first day found no mission, half the
    // rest of its window's days as well, as many as may come before one
    // plans.
    const double days = double(n) + (firstFound ? 0 : double(offered(windows.front()) - 1) / 2);
    return "tramonta-flight: der Planer sucht den besten Start " +
           (n == 1 ? std::string("des Startfensters")
                   : "von " + std::to_string(n) + " Startfenstern") +
           ", etwa " + DurationText(daySeconds * days) + ", bis zu etwa " +
           DurationText(daySeconds * double(most)) +
           ", wenn er an den günstigsten Tagen keine Mission findet";
}

std::string NoBestStartLine(std::size_t days, double firstJD) {
    return "tramonta-flight: der Planer findet " +
           (days == 1 ? std::string("am günstigsten Starttag")
                      : "an den " + std::to_string(days) + " günstigsten Starttagen") +
           " des Fensters ab " + JDToDateText(firstJD) +
           " keine Mission; kein bester Start markiert";
}

std::vector<BestStart> PlannedBestStarts(const std::vector<GridPoint>& flights, bool progress) {
    const std::vector<std::vector<double>> windows = CandidateDays(flights);
    if (windows.empty()) return {};
    std::vector<BestStart> best;
    Progress shown(std::nullopt, progress, "bester Start: der Planer prüft Starttag");
    // Counts across all windows, so the estimate below is given only once.
    std::size_t tried = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::vector<double>& days : windows) {
        std::optional<BestStart> found;
        const std::size_t n = std::min(days.size(), std::size_t(MaxPlannedDays));
        for (std::size_t k = 0; k < n && !found; ++k) {
            shown.Update(++tried);
            if (const std::optional<Plan> plan = PlanMission(days[k]))
                found = BestStart{.jd = days[k],
                                  .kick1 = plat::StrToFloat(plan->mission.kick1Speed),
                                  .kick2 = plat::StrToFloat(plan->mission.kick2Speed)};
            // Told once the first day has shown how long a day takes, unless
            // that day was all.
            if (tried == 1 && !(found && windows.size() == 1)) {
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                shown.Say(PlanningLine(windows, took.count(), found.has_value()));
            }
        }
        // The days are ordered by cost, so the window's first date has to be searched for.
        if (found)
            best.push_back(*found);
        else
            shown.Say(NoBestStartLine(n, *std::min_element(days.begin(), days.end())));
    }
    return best;
}

}  // namespace flight
