#pragma once
// The flight tool's commands: options, the flight with its CSV report, the
// planets of a date.
#include <cstdio>
#include <string>
#include <vector>

#include "tramonta/model/flight.h"

namespace flight {

struct Options {
    tramonta::MissionPlan plan;
    long double afterDays = 30;
    std::string trackFile;  // empty: no track
    long double everyDays = 0;
};

// Reads "mission N" or "file PATH" and the options; throws plat::Error with a
// clear message on bad arguments or a bad mission file.
Options ParseOptions(const std::vector<std::string>& args);

// Flies the plan, firing each of Kicks 2 to 4 at its automatic pause, and
// prints the CSV rows until afterDays past the Kick 4 pause.
void FlyAndReport(const Options& options, std::FILE* out = stdout);

// Prints Earth's and Mars's values for midnight of a date.
void PrintPlanets(const std::string& dateText);

}  // namespace flight
