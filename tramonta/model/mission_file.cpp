#include "tramonta/model/mission_file.h"

#include <string>

#include "platform/error.h"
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

constexpr int MissionLines = Kick4SpeedLine + 1;

// Line `index` (zero-based). A file too short for it is no mission file (a
// picture, a letter): below the list's own message a plain line says how
// many lines a mission file has and how many this one has.
const std::string& MissionLineAt(const std::vector<std::string>& lines, int index) {
    try {
        return LineAt(lines, index);
    } catch (const plat::Error& e) {
        const std::size_t count = lines.size();
        throw plat::Error(std::string(e.what()) +
                          "\nDas ist keine Missionsdatei: Eine Missionsdatei hat " +
                          std::to_string(MissionLines) + " Zeilen, " +
                          (count == 0 ? std::string("diese ist leer.")
                                      : "diese hat nur " + std::to_string(count) + "."));
    }
}

// The most characters an edit box of the window holds, the toolkit's limit.
constexpr std::size_t EditBoxLength = 32767;

// Line `index` (zero-based) for an edit box. A longer line would be cut in
// the box and saved back cut, so it is refused; its bytes are counted,
// which are never fewer than its characters.
const std::string& EditBoxLine(const std::vector<std::string>& lines, int index) {
    const std::string& line = MissionLineAt(lines, index);
    if (line.size() > EditBoxLength)
        throw plat::Error("Zeile " + std::to_string(index + 1) + " ist länger als die " +
                          std::to_string(EditBoxLength) + " Zeichen eines Eingabefelds");
    return line;
}

}  // namespace

MissionPlan PlanFromLines(const std::vector<std::string>& lines) {
    MissionPlan plan;
    plan.startDate = EditBoxLine(lines, StartDateLine);
    plan.kick1Speed = EditBoxLine(lines, Kick1SpeedLine);
    plan.kick2Speed = EditBoxLine(lines, Kick2SpeedLine);
    plan.kick3Speed = EditBoxLine(lines, Kick3SpeedLine);
    plan.kick4Speed = EditBoxLine(lines, Kick4SpeedLine);
    plan.kick2Date = plat::StrToPickerDate(MissionLineAt(lines, Kick2DateLine));
    plan.kick3Date = plat::StrToPickerDate(MissionLineAt(lines, Kick3DateLine));
    plan.kick4Date = plat::StrToPickerDate(MissionLineAt(lines, Kick4DateLine));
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
