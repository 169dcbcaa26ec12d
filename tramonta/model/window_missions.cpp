/*
 * Answers lookups by year, by nearness and by step from one constant table. The results point into
 * that table, so callers neither own nor free them.
 */
#include "tramonta/model/window_missions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tramonta/model/calendar.h"

namespace tramonta {

namespace {

const WindowMission Missions[] = {
#include "tramonta/model/window_missions.inc"
};

}  // namespace

std::span<const WindowMission> WindowMissions() {
    return Missions;
}

const WindowMission* WindowMissionOf(int year) {
    const auto found = std::find_if(std::begin(Missions), std::end(Missions),
                                    [year](const WindowMission& m) { return m.year == year; });
    return found == std::end(Missions) ? nullptr : found;
}

const WindowMission& NearestWindowMission(int year) {
    if (const WindowMission* own = WindowMissionOf(year)) return *own;
    const double middle = DateToJD(1, 7, year);
    auto distance = [middle](const WindowMission& m) {
        return std::abs(DateToJD(StartDateOf(m.plan.startDate)) - middle);
    };
    // On equal distances the earlier entry wins, as min_element keeps the first; the table must
    // not be empty.
    return *std::min_element(
        std::begin(Missions), std::end(Missions),
        [&](const WindowMission& a, const WindowMission& b) { return distance(a) < distance(b); });
}

const WindowMission& StepWindowMission(const WindowMission& from, int step) {
    const std::ptrdiff_t last = std::ssize(Missions) - 1;
    // The subtraction gives an index only for an element of the table itself, not for a copy;
    // index 0 with step -1 gives -1, held at 0.
    return Missions[std::clamp<std::ptrdiff_t>(&from - Missions + step, 0, last)];
}

}  // namespace tramonta
