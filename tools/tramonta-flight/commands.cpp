#include "tools/tramonta-flight/commands.h"

#include <memory>
#include <string>

#include "platform/error.h"
#include "platform/format.h"
#include "tools/command_line/number_argument.h"
#include "tools/command_line/option_values.h"
#include "tools/tramonta-flight/flight_report.h"
#include "tools/tramonta-flight/launch_windows.h"
#include "tools/tramonta-flight/plan_command.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/planner/plan_limits.h"

namespace flight {

using namespace tramonta;

namespace {

bool IsPositive(long double value) {
    return value > 0;
}

// A start date as a Julian day: a date of the years the window's year
// spinner offers.
double StartJD(const std::string& text) {
    const plat::Date d = plat::StrToDate(text);
    if (d.year < FirstStartYear || d.year > LastStartYear)
        throw plat::Error("das Datum " + text + " liegt außerhalb der Jahre " +
                          std::to_string(FirstStartYear) + " bis " + std::to_string(LastStartYear));
    return DateToJD(d);
}

// The options of a flight, the same for "mission" and "file".
void AddFlightOptions(CLI::App& command, Options& o) {
    cli::AddNumber(command, "--after-days", o.afterDays,
                   "ends the flight D days after the Kick 4 pause (default " +
                       cli::NumberText(Options{}.afterDays) + ")",
                   "eine positive Zahl", IsPositive)
        ->type_name("D");
    CLI::Option* track =
        cli::AddFileName(command, "--track", o.trackFile,
                         "also writes the probe's, the Earth's and Mars's positions to FILE.csv")
            ->type_name("FILE.csv");
    CLI::Option* every = cli::AddNumber(command, "--every", o.everyDays,
                                        "the days of simulated time between two rows",
                                        "eine positive Zahl", IsPositive)
                             ->type_name("DAYS");
    track->needs(every);
    every->needs(track);
}

// "FROM:TO:STEP" in m/s, each number read by the tools' reader, within the
// speeds of Kick 1 that the planner searches.
void ReadSpeeds(const std::string& text, GridOptions& o) {
    const std::size_t a = text.find(':'), b = text.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos)
        throw plat::Error("--speeds braucht FROM:TO:STEP, nicht '" + text + "'");
    o.speedFrom = cli::Number("--speeds", text.substr(0, a), "eine Zahl");
    o.speedTo = cli::Number("--speeds", text.substr(a + 1, b - a - 1), "eine Zahl");
    o.speedStep = cli::Number("--speeds", text.substr(b + 1), "eine Zahl");
    // A step too small to change the speed would fly one speed forever.
    if (!(o.speedStep > 0) || o.speedFrom + o.speedStep == o.speedFrom || o.speedTo < o.speedFrom ||
        o.speedFrom < EscapeKickMin || o.speedTo > Kick1Max)
        throw plat::Error("--speeds braucht " + cli::NumberText(EscapeKickMin) +
                          " <= FROM <= TO <= " + cli::NumberText(Kick1Max) +
                          " und einen STEP > 0, der die Geschwindigkeit ändert, nicht '" + text +
                          "'");
}

}  // namespace

cli::Command MissionCommand(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand("mission", "flies example mission N (1 to " +
                                                           std::to_string(ExampleMissions.size()) +
                                                           ") of the Tramonta window");
    struct Mission {
        int number = 0;
        Options options;
    };
    const auto m = std::make_shared<Mission>();
    cli::AddWholeNumber(*command, "N", m->number, "", 1, ExampleMissions.size())->required();
    AddFlightOptions(*command, m->options);
    return {command, [m] {
                m->options.plan = ExampleMissions[m->number - 1].plan;
                FlyAndReport(m->options);
                return 0;
            }};
}

cli::Command FileCommand(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand("file", "flies the mission of a Tramonta mission file");
    struct File {
        std::string path;
        Options options;
    };
    const auto f = std::make_shared<File>();
    command->add_option("PATH", f->path)->required();
    AddFlightOptions(*command, f->options);
    return {command, [f] {
                f->options.plan = PlanOfFile(f->path);
                FlyAndReport(f->options);
                return 0;
            }};
}

cli::Command PlanetsCommand(CLI::App& tool) {
    CLI::App* command =
        tool.add_subcommand("planets", "prints Earth's and Mars's values for midnight of the date");
    const auto date = std::make_shared<plat::Date>();
    command
        ->add_option_function<std::string>(
            "DD.MM.YYYY", [date](const std::string& text) { *date = plat::StrToDate(text); })
        ->required();
    return {command, [date] {
                PrintPlanets(*date);
                return 0;
            }};
}

cli::Command PlanCommand(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand(
        "plan",
        "finds a four-kick mission for a start on the date and writes its eight lines as "
        "\"Daten speichern\" does (to standard output without --out), then the figures its "
        "flight shows and the flight's rows on standard error; exit status 1 and the nearest "
        "working start date when there is none. The search: Kick 1 from " +
            cli::NumberText(EscapeKickMin) + " to " + cli::NumberText(Kick1Max) +
            " m/s, Kicks 2 to 4 within +-" + cli::NumberText(KickLimit) +
            " m/s, a stay at Mars of up to " + std::to_string(MaxStayDays) + " days.");
    const auto o = std::make_shared<PlanOptions>();
    CLI::Option* date = command->add_option_function<std::string>(
        "DD.MM.YYYY", [o](const std::string& text) { o->startJD = StartJD(text); });
    CLI::Option* year =
        cli::AddWholeNumber(*command, "--year", o->year,
                            "plans the best start of the launch window in or nearest to the year",
                            FirstStartYear, LastStartYear)
            ->type_name("YYYY");
    date->excludes(year);
    command->add_option("--out", o->outFile, "writes the mission file to FILE")->type_name("FILE");
    command->add_flag("--report", o->report, "writes the flight's rows on standard output");
    command->callback([date, year] {
        if (date->count() + year->count() == 0)
            throw plat::Error("plan braucht ein Startdatum DD.MM.YYYY oder --year YYYY");
    });
    return {command, [o] { return RunPlan(*o); }};
}

cli::Command WindowsCommand(CLI::App& tool) {
    const GridOptions defaults;
    CLI::App* command = tool.add_subcommand(
        "windows",
        "flies each start date from FROM to TO with each Kick 1 speed to its closest approach to "
        "Mars, on all cores, and writes\n"
        "start_date,jd,dv1_m_s,arrival_date,flight_days,closest_mars_km,speed_at_mars_m_s\n"
        "as CSV (standard output without --csv) and a chart as SVG; a progress bar on a "
        "terminal");
    struct Windows {
        std::string from, to;
        GridOptions grid;
    };
    const auto w = std::make_shared<Windows>();
    command->add_option("FROM", w->from)->required();
    command->add_option("TO", w->to)->required();
    cli::AddWholeNumber(
        *command, "--step", w->grid.stepDays,
        "the days between two start dates (default " + std::to_string(defaults.stepDays) + ")", 1)
        ->type_name("DAYS");
    command
        ->add_option_function<std::string>(
            "--speeds", [w](const std::string& text) { ReadSpeeds(text, w->grid); },
            "the Kick 1 speeds in m/s (default " + cli::NumberText(defaults.speedFrom) + ":" +
                cli::NumberText(defaults.speedTo) + ":" + cli::NumberText(defaults.speedStep) + ")")
        ->type_name("FROM:TO:STEP");
    cli::AddWholeNumber(*command, "--jobs", w->grid.workers,
                        "flies on N processes (default: one per core)", 1)
        ->type_name("N");
    command->add_option("--svg", w->grid.svgFile, "writes the chart to FILE")->type_name("FILE");
    command->add_option("--csv", w->grid.csvFile, "writes the CSV to FILE")->type_name("FILE");
    command
        ->add_option("--csv-de", w->grid.csvDeFile,
                     "writes the CSV for a German spreadsheet to FILE: semicolons, decimal "
                     "commas, German column names")
        ->type_name("FILE");
    command->add_flag("--progress", w->grid.progress,
                      "a line on the progress every 5 s also off a terminal");
    command->callback([w] {
        w->grid.fromJD = StartJD(w->from);
        w->grid.toJD = StartJD(w->to);
        if (w->grid.fromJD > w->grid.toJD)
            throw plat::Error("FROM " + w->from + " liegt nach TO " + w->to);
    });
    return {command, [w] {
                RunWindows(w->grid);
                return 0;
            }};
}

}  // namespace flight
