// tramonta-flight: flies Tramonta's missions without a window, with the same
// flight model, and prints what happened as CSV.
//
//   tramonta-flight mission N [--after-days D] [--track FILE.csv] [--every DAYS]
//   tramonta-flight file PATH [--after-days D] [--track FILE.csv] [--every DAYS]
//   tramonta-flight planets DD.MM.YYYY
//   tramonta-flight plan DD.MM.YYYY | --year YYYY [--out FILE] [--report] [--progress]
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
    R"(Ein Flug feuert Kick 2 bis 4 jeweils in seiner automatischen Pause und gibt

  event,date,jd,x_m,y_m,vx_m_s,vy_m_s,mars_m,earth_m

aus: für den Start, die drei Kicks, die nächsten Punkte am Mars und (nach
Kick 3) an der Erde und das Ende, D Tage nach der Pause von Kick 4. Mit
--track schreibt er außerdem alle DAYS Tage simulierter Zeit

  date,jd,probe_x_m,probe_y_m,earth_x_m,earth_y_m,mars_x_m,mars_y_m

Zahlen mit Dezimalpunkt oder Dezimalkomma; Daten als DD.MM.YYYY.

Beispiel: tramonta-flight mission 2 --after-days 10 --track reise.csv --every 1)";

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
