// tramonta-flight: flies Tramonta's missions without a window, with the same
// flight model, and prints what happened as CSV.
//
//   tramonta-flight mission N [--after-days D] [--track FILE.csv --every DAYS]
//   tramonta-flight file PATH [--after-days D] [--track FILE.csv --every DAYS]
//   tramonta-flight planets DD.MM.YYYY
//   tramonta-flight plan DD.MM.YYYY | --year YYYY [--out FILE] [--report]
//   tramonta-flight windows FROM TO [--step DAYS] [--speeds FROM:TO:STEP] [--jobs N]
//                   [--svg FILE] [--csv FILE]
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/error.h"
#include "tools/tramonta-flight/flight_report.h"
#include "tools/tramonta-flight/launch_windows.h"
#include "tools/tramonta-flight/plan_command.h"

namespace {

constexpr const char* Usage =
    "usage: tramonta-flight mission N | file PATH [--after-days D] "
    "[--track FILE.csv --every DAYS] | planets DD.MM.YYYY | "
    "plan DD.MM.YYYY | --year YYYY [--out FILE] [--report] "
    "(searches Kick 1 from 3153.1 to 6000 m/s, Kicks 2 to 4 within +-4000 m/s, "
    "a stay at Mars of up to 600 days) | "
    "windows FROM TO [--step DAYS] [--speeds FROM:TO:STEP] [--jobs N] [--svg FILE] [--csv FILE]";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && args[0] == "planets") {
            flight::PrintPlanets(args[1]);
            return 0;
        }
        if (args.size() >= 2 && (args[0] == "mission" || args[0] == "file")) {
            const flight::Options options = flight::ParseOptions(args);
            flight::FlyAndReport(options);
            return 0;
        }
        if (!args.empty() && args[0] == "plan") return flight::RunPlan(args);
        if (!args.empty() && args[0] == "windows") {
            flight::RunWindows(args);
            return 0;
        }
        std::fprintf(stderr, "%s\n", Usage);
    } catch (const plat::Error& e) {
        std::fprintf(stderr, "tramonta-flight: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tramonta-flight: %s\n", e.what());
    }
    return 2;
}
