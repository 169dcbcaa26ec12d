#pragma once
// The best start of each launch window on the chart: a day the planner
// confirms. The grid's cheapest held flight of a window need not start on a
// day for which the planner finds a whole mission home again, so the days of
// the window are offered to the planner from the cheapest on.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/tramonta-flight/launch_windows.h"

namespace flight {

// Held starts further apart than this belong to different launch windows.
inline constexpr double WindowGapDays = 120;
// The most days of one window offered to the planner.
inline constexpr int MaxPlannedDays = 8;

// A start day and the planner's mission for it: its Kicks 1 and 2.
struct BestStart {
    double jd;
    long double kick1, kick2;
};

// The start days of the flights Mars holds, one list for each launch window
// (runs of held starts without a gap of WindowGapDays), each in order of its
// day's least Kick 1 + Kick 2, the cheapest first.
std::vector<std::vector<double>> CandidateDays(const std::vector<GridPoint>& flights);

// What the search for the best starts of `windows` will take, told once the
// first day planned took `daySeconds`: a day for each window, and where that
// first day found no mission (`firstFound` false) half the rest of its
// window's days; up to all days offered.
std::string PlanningLine(const std::vector<std::vector<double>>& windows, double daySeconds,
                         bool firstFound);

// That the planner found no mission on the cheapest `days` of the window
// whose first held start is `firstJD`.
std::string NoBestStartLine(std::size_t days, double firstJD);

// For each window, the first of its first MaxPlannedDays candidate days for
// which the planner finds a mission; a window without one gets none, and a
// line on standard error says so. The start day tried shows on a progress
// line, and PlanningLine once the first day is planned, unless that was all.
std::vector<BestStart> PlannedBestStarts(const std::vector<GridPoint>& flights, bool progress);

}  // namespace flight
