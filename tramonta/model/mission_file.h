#pragma once
// The mission file: a mission's eight inputs as eight text lines, each ending
// with CR LF, in the order of MissionPlan.
#include <string>
#include <vector>

#include "tramonta/model/mission_plan.h"

namespace tramonta {

// Where a loaded line goes. The window writes each into its control; a plan
// just keeps them.
class MissionInputs {
  public:
    virtual ~MissionInputs() = default;
    virtual void SetStartDate(const std::string& text) = 0;
    virtual void SetKickSpeed(int kick, const std::string& text) = 0;  // kick 1 to 4
    virtual void SetKickDate(int kick, const plat::Date& date) = 0;    // kick 2 to 4
};

// Reads the lines as "Daten laden" takes them: the start date and the four
// speeds as they stand, then the three kick dates, each converted and handed
// on at once. A missing line throws "Listenindex überschreitet das Maximum
// (<index>)", a kick date that the date pickers cannot hold "'<line>' ist
// kein gültiges Datum"; what was handed on before stays. The start date is
// converted when the mission is applied (StartDateOf).
void ReadMissionLines(const std::vector<std::string>& lines, MissionInputs& into);

// The plan that a loaded file gives, with the same errors.
MissionPlan PlanFromLines(const std::vector<std::string>& lines);

// The eight lines as "Daten speichern" writes them.
std::vector<std::string> MissionFileLines(const MissionPlan& plan);

}  // namespace tramonta
