// tramonta-flight: flies Tramonta's missions without a window, with the same
// flight model, and prints what happened as CSV.
//
//   tramonta-flight mission N [--after-days D] [--track FILE.csv --every DAYS]
//   tramonta-flight file PATH [--after-days D] [--track FILE.csv --every DAYS]
//   tramonta-flight planets DD.MM.YYYY
//   tramonta-flight plan DD.MM.YYYY | --year YYYY [--out FILE] [--report] [--progress]
//   tramonta-flight windows FROM TO [--step DAYS] [--speeds FROM:TO:STEP] [--jobs N]
//                   [--svg FILE] [--csv FILE] [--csv-de FILE] [--progress]
//   tramonta-flight --help | --version
//
// Each command is one row of the command table: its name, its arguments as
// the usage shows them, and the function that runs it with the arguments
// after the name.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/error.h"
#include "tools/tramonta-flight/flight_report.h"
#include "tools/tramonta-flight/launch_windows.h"
#include "tools/tramonta-flight/plan_command.h"

namespace {

using Arguments = std::vector<std::string>;

// Exit status of a command whose arguments do not fit it.
constexpr int Misused = -1;

struct Command {
    const char* name;
    const char* arguments;
    // Runs the command and returns the exit status, or Misused.
    int (*run)(const Arguments& args);
};

int Fly(const Arguments& args) {
    if (args.size() < 2) return Misused;
    flight::FlyAndReport(flight::ParseOptions(args));
    return 0;
}

int Planets(const Arguments& args) {
    if (args.size() != 2) return Misused;
    flight::PrintPlanets(args[1]);
    return 0;
}

int Windows(const Arguments& args) {
    flight::RunWindows(args);
    return 0;
}

const Command Commands[] = {
    {"mission", "N [--after-days D] [--track FILE.csv --every DAYS]", Fly},
    {"file", "PATH [--after-days D] [--track FILE.csv --every DAYS]", Fly},
    {"planets", "DD.MM.YYYY", Planets},
    {"plan", "DD.MM.YYYY | --year YYYY [--out FILE] [--report] [--progress]", flight::RunPlan},
    {"windows",
     "FROM TO [--step DAYS] [--speeds FROM:TO:STEP] [--jobs N] [--svg FILE] [--csv FILE] "
     "[--csv-de FILE] [--progress]",
     Windows},
};

// The usage in one line, for the error output.
std::string UsageLine() {
    std::string line = "usage: tramonta-flight";
    const char* separator = " ";
    for (const Command& c : Commands) {
        line += separator + std::string(c.name) + " " + c.arguments;
        separator = " | ";
    }
    return line + " | --help | --version";
}

constexpr const char* Help = R"(
Commands:
  mission N     flies example mission N (1 to 9) of the Tramonta window
  file PATH     flies the mission of a Tramonta mission file
  planets DATE  prints Earth's and Mars's values for midnight of DD.MM.YYYY
  plan DATE     finds a four-kick mission for a start on DD.MM.YYYY and writes
                its eight lines as "Daten speichern" does (to FILE with --out,
                else to standard output), then the flight's rows (standard
                error, or standard output with --report); exit status 1 and
                the nearest working start date when there is none
  plan --year YYYY
                the same for the best start of the launch window in or
                nearest to that year
                The search: Kick 1 from 3153.1 to 6000 m/s, Kicks 2 to 4
                within +-4000 m/s, a stay at Mars of up to 600 days. The
                start days tried show on a terminal, and with --progress
                a line every 5 s elsewhere.
  windows FROM TO
                flies each start date (every DAYS days, 5 by default) with
                each Kick 1 speed (3200:4500:50 m/s by default) to its closest
                approach to Mars, and between two speeds that pass Mars on
                either side aims Kick 1 at Mars; finds the least Kick 2 that
                holds the probe there; flies on all cores (--jobs N), and
                writes every flight as CSV
                start_date,jd,dv1_m_s,arrival_date,flight_days,
                closest_mars_km,speed_at_mars_m_s,dv2_hold_m_s,dv_total_m_s
                (--csv-de: for a German spreadsheet) and a chart as SVG; a
                progress bar on a terminal, and with --progress a line every
                5 s elsewhere

A flight fires each of Kicks 2 to 4 at its automatic pause and prints

  event,date,jd,x_m,y_m,vx_m_s,vy_m_s,mars_m,earth_m

for the departure, the three kicks, the closest approaches to Mars and (after
Kick 3) to the Earth, and the end, D days after the Kick 4 pause (default 30).
With --track it also writes every DAYS days of simulated time

  date,jd,probe_x_m,probe_y_m,earth_x_m,earth_y_m,mars_x_m,mars_y_m

Numbers take a decimal point or a decimal comma; dates are DD.MM.YYYY.

  --help     prints this text
  --version  prints the program's name and version

Example: tramonta-flight mission 2 --after-days 10 --track trip.csv --every 1
)";

void PrintHelp() {
    std::printf("usage:\n");
    for (const Command& c : Commands) std::printf("  tramonta-flight %s %s\n", c.name, c.arguments);
    std::printf("  tramonta-flight --help | --version\n%s", Help);
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        PrintHelp();
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("tramonta-flight %s\n", PROGRAM_VERSION);
        return 0;
    }
    try {
        for (const Command& c : Commands) {
            if (args.empty() || args[0] != c.name) continue;
            const int status = c.run(args);
            if (status != Misused) return status;
        }
        std::fprintf(stderr, "%s\n", UsageLine().c_str());
    } catch (const plat::Error& e) {
        std::fprintf(stderr, "tramonta-flight: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tramonta-flight: %s\n", e.what());
    }
    return 2;
}
