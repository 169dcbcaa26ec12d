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

}  // namespace tramonta
