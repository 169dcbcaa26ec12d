#pragma once
// "plan": a complete mission for a start date, or for the best start of the
// launch window in or nearest to a year, written as a mission file.
#include <optional>
#include <string>

namespace flight {

struct PlanOptions {
    std::optional<double> startJD;  // the start date, or
    int year = 0;                   // the year whose launch window is planned
    std::string outFile;            // empty: standard output
    bool report = false;            // the figures and the flight's rows on standard output
    bool progress = false;          // the start days tried, also off a terminal
};

// Runs the command and returns the exit status: 0 with a plan, 1 when there
// is none for that date. Throws plat::Error on an unwritable file.
int RunPlan(const PlanOptions& options);

}  // namespace flight
