#pragma once
// "plan": a complete mission for a start date, or for the best start of the
// launch window in or nearest to a year, written as a mission file.
#include <string>
#include <vector>

namespace flight {

// Runs "plan DD.MM.YYYY | --year YYYY [--out FILE] [--report] [--progress]"
// and returns the exit status: 0 with a plan, 1 when there is none for that
// date. Throws plat::Error on bad arguments or an unwritable file. The start
// days tried show on a terminal, and with --progress also off one.
int RunPlan(const std::vector<std::string>& args);

}  // namespace flight
