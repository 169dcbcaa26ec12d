#pragma once
// The mission file: a mission's eight inputs as eight text lines, each ending
// with CR LF, in the order of MissionPlan.
#include <string>
#include <vector>

#include "tramonta/model/mission_plan.h"

namespace tramonta {

// The plan that the lines of a mission file give, checked whole before it is
// used, so that a bad file changes nothing. The lines are taken in the order
// start date, the four speeds, then the three kick dates: a missing line
// throws "Listenindex überschreitet das Maximum (<index>)" (zero-based) with
// a line below that says how many lines a mission file has and this one, a
// start date or speed longer than an edit box holds "Zeile <number> ist
// länger als die 32767 Zeichen eines Eingabefelds" (one-based), a
// kick date that the date pickers cannot hold "'<line>' ist kein gültiges
// Datum". Then the start date must be a date ("'<line>' ist kein gültiges
// Datum"; a year outside the spinner's range is held there when the mission
// is applied) and each speed, Kick 1 to 4, a number ("'<line>' ist kein
// gültiger Gleitkommawert"). The texts are kept as they stand.
MissionPlan PlanFromLines(const std::vector<std::string>& lines);

// The eight lines as "Daten speichern" writes them.
std::vector<std::string> MissionFileLines(const MissionPlan& plan);

}  // namespace tramonta
