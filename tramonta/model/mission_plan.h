#pragma once
// A mission's eight inputs, in the order of the mission file: the start date,
// the four speed increments and the dates of Kicks 2 to 4.
#include <string>

#include "platform/format.h"

namespace tramonta {

struct MissionPlan {
    std::string startDate;  // as the start-date box shows it, DD.MM.YYYY
    // Speed increments in m/s, as typed into their boxes: German number
    // texts, converted only when the kick is fired.
    std::string kick1Speed;
    plat::Date kick2Date;
    std::string kick2Speed;
    plat::Date kick3Date;
    std::string kick3Speed;
    plat::Date kick4Date;
    std::string kick4Speed;
    friend bool operator==(const MissionPlan&, const MissionPlan&) = default;
};

}  // namespace tramonta
