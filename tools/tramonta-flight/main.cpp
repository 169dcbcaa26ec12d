// tramonta-flight: flies Tramonta's missions without a window, with the same
// flight model, and prints what happened as CSV.
//
//   tramonta-flight mission N [--after-days D] [--track FILE.csv --every DAYS]
//   tramonta-flight file PATH [--after-days D] [--track FILE.csv --every DAYS]
//   tramonta-flight planets DD.MM.YYYY
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/error.h"
#include "tools/tramonta-flight/flight_report.h"

namespace {

constexpr const char* Usage =
    "usage: tramonta-flight mission N | file PATH [--after-days D] "
    "[--track FILE.csv --every DAYS] | planets DD.MM.YYYY";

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
        std::fprintf(stderr, "%s\n", Usage);
    } catch (const plat::Error& e) {
        std::fprintf(stderr, "tramonta-flight: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tramonta-flight: %s\n", e.what());
    }
    return 2;
}
