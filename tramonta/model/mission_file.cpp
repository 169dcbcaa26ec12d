#include "tramonta/model/mission_file.h"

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

class PlanInputs : public MissionInputs {
  public:
    void SetStartDate(const std::string& text) override { plan.startDate = text; }
    void SetKickSpeed(int kick, const std::string& text) override { *speed[kick - 1] = text; }
    void SetKickDate(int kick, const plat::Date& date) override { *date_[kick - 2] = date; }
    MissionPlan plan;

  private:
    std::string* speed[4] = {&plan.kick1Speed, &plan.kick2Speed, &plan.kick3Speed,
                             &plan.kick4Speed};
    plat::Date* date_[3] = {&plan.kick2Date, &plan.kick3Date, &plan.kick4Date};
};

}  // namespace

void ReadMissionLines(const std::vector<std::string>& lines, MissionInputs& into) {
    into.SetStartDate(LineAt(lines, StartDateLine));
    into.SetKickSpeed(1, LineAt(lines, Kick1SpeedLine));
    into.SetKickSpeed(2, LineAt(lines, Kick2SpeedLine));
    into.SetKickSpeed(3, LineAt(lines, Kick3SpeedLine));
    into.SetKickSpeed(4, LineAt(lines, Kick4SpeedLine));
    into.SetKickDate(2, plat::StrToPickerDate(LineAt(lines, Kick2DateLine)));
    into.SetKickDate(3, plat::StrToPickerDate(LineAt(lines, Kick3DateLine)));
    into.SetKickDate(4, plat::StrToPickerDate(LineAt(lines, Kick4DateLine)));
}

MissionPlan PlanFromLines(const std::vector<std::string>& lines) {
    PlanInputs inputs;
    ReadMissionLines(lines, inputs);
    return inputs.plan;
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
