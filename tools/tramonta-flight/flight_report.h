#pragma once
// The flight tool's flights: a mission file's plan, the flight with its CSV
// report, the planets of a date.
#include <cstdio>
#include <string>

#include "platform/format.h"
#include "tramonta/model/flight.h"

namespace flight {

struct Options {
    tramonta::MissionPlan plan;
    long double afterDays = 30;
    std::string trackFile;  // empty: no track
    long double everyDays = 0;
};

// The plan of a mission file, read as the window's "Daten laden" reads it;
// throws its plat::Error when the file cannot be read or holds no mission.
tramonta::MissionPlan PlanOfFile(const std::string& path);

// Flies the plan, firing each of Kicks 2 to 4 at its automatic pause, and
// prints the CSV rows until afterDays past the Kick 4 pause.
void FlyAndReport(const Options& options, std::FILE* out = stdout);

// Prints Earth's and Mars's values for midnight of a date.
void PrintPlanets(const plat::Date& date);

}  // namespace flight
