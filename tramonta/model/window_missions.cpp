#include "tramonta/model/window_missions.h"

#include <algorithm>
#include <iterator>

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

}  // namespace tramonta
