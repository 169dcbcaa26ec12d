#pragma once
// A planned mission for each launch window of the start years, written by
// tools/regenerate_window_missions.sh with the flight tool's planner.
#include <span>

#include "tramonta/model/mission_plan.h"

namespace tramonta {

struct WindowMission {
    int year;  // the year the mission starts in
    MissionPlan plan;
    const char* title;  // "Startfenster YYYY"
};

// In the order of the windows, the earliest first.
std::span<const WindowMission> WindowMissions();

// The mission of the window that starts in `year`; nothing for a year
// without one.
const WindowMission* WindowMissionOf(int year);

// The window of `year`, or for a year without one the window that starts
// nearest to the middle of that year (the first or the last window for a
// year before or after them all).
const WindowMission& NearestWindowMission(int year);

// The window `step` windows after `from` (before it for a negative step),
// held at the first and the last; `from` is one of WindowMissions().
const WindowMission& StepWindowMission(const WindowMission& from, int step);

}  // namespace tramonta
