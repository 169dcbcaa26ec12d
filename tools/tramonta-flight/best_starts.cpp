#include "tools/tramonta-flight/best_starts.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/format.h"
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
            const auto [at, fresh] = least.try_emplace(g.jd, TotalKicks(g));
            if (!fresh) at->second = std::min(at->second, TotalKicks(g));
        }
    std::vector<std::vector<std::pair<long double, double>>> windows;
    double last = 0;
    for (const auto& [jd, total] : least) {
        if (windows.empty() || jd - last > WindowGapDays) windows.emplace_back();
        windows.back().emplace_back(total, jd);
        last = jd;
    }
    std::vector<std::vector<double>> days;
    for (auto& window : windows) {
        std::sort(window.begin(), window.end());
        days.emplace_back();
        for (const auto& [total, jd] : window) days.back().push_back(jd);
    }
    return days;
}

std::vector<BestStart> PlannedBestStarts(const std::vector<GridPoint>& flights, bool progress) {
    const std::vector<std::vector<double>> windows = CandidateDays(flights);
    if (windows.empty()) return {};
    std::vector<BestStart> best;
    Progress shown(std::nullopt, progress, "vom Planer geprüfte Starttage");
    std::size_t tried = 0;
    for (const std::vector<double>& days : windows) {
        std::optional<BestStart> found;
        const std::size_t n = std::min(days.size(), std::size_t(MaxPlannedDays));
        for (std::size_t k = 0; k < n && !found; ++k) {
            shown.Update(++tried);
            if (const std::optional<Plan> plan = PlanMission(days[k]))
                found = BestStart{.jd = days[k],
                                  .kick1 = plat::StrToFloat(plan->mission.kick1Speed),
                                  .kick2 = plat::StrToFloat(plan->mission.kick2Speed)};
        }
        if (found)
            best.push_back(*found);
        else
            shown.Say("tramonta-flight: der Planer findet an den " + std::to_string(n) +
                      " günstigsten Starttagen des Fensters ab " +
                      JDToDateText(*std::min_element(days.begin(), days.end())) +
                      " keine Mission; kein bester Start markiert");
    }
    return best;
}

}  // namespace flight
