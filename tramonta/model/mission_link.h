#pragma once
// A mission as the text of a link: the mission file's eight inputs and the
// title as name=value pairs joined by '&', the values percent-encoded, as
// after the '#' or '?' of a page's address.
#include <string>

#include "tramonta/model/mission_plan.h"

namespace tramonta {

struct LinkedMission {
    MissionPlan plan;
    std::string title;
};

// The mission the link's text carries, read and checked as a mission file's
// lines are (the same messages, nothing used before all is checked): the
// values of start, v1, d2, v2, d3, v3, d4, v4 are the file's lines in their
// order, a missing one missing as its line is; titel is optional. A '?' or
// '#' in front is skipped, '+' is a space, unknown names are ignored.
LinkedMission MissionFromLink(const std::string& text);

// The link's text of a mission, which MissionFromLink reads back.
std::string LinkOfMission(const MissionPlan& plan, const std::string& title);

}  // namespace tramonta
