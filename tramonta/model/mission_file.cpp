#include "tramonta/model/mission_file.h"

#include "tramonta/model/calendar.h"
#include "tramonta/model/text_file.h"

namespace tramonta {

namespace {

// Lines of the file, zero-based.
enum MissionLine {
    StartDateLine = 0,
    Kick1SpeedLine = 1,
    Kick2DateLine = 2,
    Kick2SpeedLine = 3,
    Kick3DateLine = 4,
    Kick3SpeedLine = 5,
    Kick4DateLine = 6,
    Kick4SpeedLine = 7,
};

}  // namespace

MissionPlan PlanFromLines(const std::vector<std::string>& lines) {
    MissionPlan plan;
    plan.startDate = LineAt(lines, StartDateLine);
    plan.kick1Speed = LineAt(lines, Kick1SpeedLine);
    plan.kick2Speed = LineAt(lines, Kick2SpeedLine);
    plan.kick3Speed = LineAt(lines, Kick3SpeedLine);
    plan.kick4Speed = LineAt(lines, Kick4SpeedLine);
    plan.kick2Date = plat::StrToPickerDate(LineAt(lines, Kick2DateLine));
    plan.kick3Date = plat::StrToPickerDate(LineAt(lines, Kick3DateLine));
    plan.kick4Date = plat::StrToPickerDate(LineAt(lines, Kick4DateLine));
    StartDateOf(plan.startDate);
    for (const std::string* speed :
         {&plan.kick1Speed, &plan.kick2Speed, &plan.kick3Speed, &plan.kick4Speed})
        plat::StrToFloat(*speed);
    return plan;
}

std::vector<std::string> MissionFileLines(const MissionPlan& plan) {
    return {plan.startDate,
            plan.kick1Speed,
            plat::DateToStr(plan.kick2Date),
            plan.kick2Speed,
            plat::DateToStr(plan.kick3Date),
            plan.kick3Speed,
            plat::DateToStr(plan.kick4Date),
            plan.kick4Speed};
}

}  // namespace tramonta
