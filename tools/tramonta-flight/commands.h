#pragma once
// The flight tool's commands, each declared once for CLI11: its arguments
// with their ranges and help, and what runs it.
#include <CLI/CLI.hpp>

#include "tools/command_line/tool_main.h"

namespace flight {

// "mission N" and "file PATH": a flight with its CSV report.
cli::Command MissionCommand(CLI::App& tool);
cli::Command FileCommand(CLI::App& tool);

// "planets DD.MM.YYYY": Earth's and Mars's values for a date.
cli::Command PlanetsCommand(CLI::App& tool);

// "plan DD.MM.YYYY | --year YYYY": a whole mission written as a mission file.
cli::Command PlanCommand(CLI::App& tool);

// "windows FROM TO": the launch-window grid as CSV and chart.
cli::Command WindowsCommand(CLI::App& tool);

}  // namespace flight
