// tramonta-flight: flies Tramonta's missions without a window, with the same
// flight model, and prints what happened as CSV.
//
//   tramonta-flight mission N [--after-days D] [--track FILE.csv] [--every DAYS]
//   tramonta-flight file PATH [--after-days D] [--track FILE.csv] [--every DAYS]
//   tramonta-flight planets DD.MM.YYYY
//   tramonta-flight plan DD.MM.YYYY | --year YYYY [--out FILE] [--report]
//   tramonta-flight windows FROM TO [--step DAYS] [--speeds FROM:TO:STEP] [--jobs N]
//                   [--svg FILE] [--csv FILE] [--csv-de FILE] [--progress]
//   tramonta-flight --help | --version
//
// Each command is declared in commands.cpp; the usage and the help are made
// from those declarations.
#include <CLI/CLI.hpp>

#include "tools/command_line/tool_main.h"
#include "tools/tramonta-flight/commands.h"

namespace {

constexpr const char* Footer =
    R"(A flight fires each of Kicks 2 to 4 at its automatic pause and prints

  event,date,jd,x_m,y_m,vx_m_s,vy_m_s,mars_m,earth_m

for the departure, the three kicks, the closest approaches to Mars and (after
Kick 3) to the Earth, and the end, D days after the Kick 4 pause. With
--track it also writes every DAYS days of simulated time

  date,jd,probe_x_m,probe_y_m,earth_x_m,earth_y_m,mars_x_m,mars_y_m

Numbers take a decimal point or a decimal comma; dates are DD.MM.YYYY.

Example: tramonta-flight mission 2 --after-days 10 --track trip.csv --every 1)";

}  // namespace

int main(int argc, char** argv) {
    CLI::App tool("", "tramonta-flight");
    cli::SetUpTool(tool, PROGRAM_VERSION);
    tool.require_subcommand(1);
    const std::vector<cli::Command> commands = {
        flight::MissionCommand(tool), flight::FileCommand(tool), flight::PlanetsCommand(tool),
        flight::PlanCommand(tool), flight::WindowsCommand(tool)};
    tool.footer(Footer);
    return cli::ToolMain(tool, argc, argv, commands);
}
