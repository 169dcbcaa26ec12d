/*
 * Declares the tool's subcommands to CLI11 and pairs each with a function that runs it. The values
 * of a command live behind a shared_ptr: options write into them while the command line is parsed,
 * and the returned function keeps them alive and reads them afterwards, so it may run only after a
 * successful parse. Single values are checked as they are read; combinations are checked through
 * needs, excludes or a callback that CLI11 calls once the options are filled. The checks written
 * here report a bad value by throwing plat::Error with a German message for the user.
 */
#include "tools/tramonta-flight/commands.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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
#include "tramonta/model/window_missions.h"
#include "tramonta/planner/plan_limits.h"

namespace flight {

using namespace tramonta;

namespace {

// A NaN is refused too, as it compares false with everything.
bool IsPositive(long double value) {
    return value > 0;
}

// The window missions, one line each: the year, the start date and the
// kicks with their dates, as the window's boxes take them.
void PrintWindowMissions() {
    for (const WindowMission& w : WindowMissions()) {
        const MissionPlan& p = w.plan;
        // The temporary strings from DateToStr live until the whole call has ended, so their c_str
        // pointers are valid while printf reads them. The start date and the speeds are stored as
        // text already and are printed unchanged.
        std::printf(
            "%d: Start %s, Kick 1 %s m/s, Kick 2 %s %s m/s, Kick 3 %s %s m/s, Kick 4 %s "
            "%s m/s\n",
            w.year, p.startDate.c_str(), p.kick1Speed.c_str(), plat::DateToStr(p.kick2Date).c_str(),
            p.kick2Speed.c_str(), plat::DateToStr(p.kick3Date).c_str(), p.kick3Speed.c_str(),
            plat::DateToStr(p.kick4Date).c_str(), p.kick4Speed.c_str());
    }
}

// A start date as a Julian day: a date of the years the window's year
// spinner offers.
double StartJD(const std::string& text) {
    // Both end years are allowed. Plan and windows read their dates through here, so an error
    // carries the text as the user typed it.
    const plat::Date d = plat::StrToDate(text);
    if (d.year < FirstStartYear || d.year > LastStartYear)
        throw plat::Error("das Datum " + text + " liegt außerhalb der Jahre " +
                          std::to_string(FirstStartYear) + " bis " + std::to_string(LastStartYear));
    return DateToJD(d);
}

// The options of a flight, the same for "mission" and "file".
std::vector<CLI::Option*> AddFlightOptions(CLI::App& command, Options& o) {
    // CLI11 keeps references to the fields of o and writes to them during parsing, so o must
    // outlive this call; both callers pass a part of their shared struct. The default shown in the
    // help is read from a fresh Options, so the two cannot drift apart.
    CLI::Option* after =
        cli::AddNumber(command, "--after-days", o.afterDays,
                       "beendet den Flug D Tage nach der Pause von Kick 4 (vorgegeben " +
                           cli::NumberText(Options{}.afterDays) + ")",
                       "eine positive Zahl", IsPositive)
            ->type_name("D");
    CLI::Option* track =
        cli::AddFileName(
            command, "--track", o.trackFile,
            "schreibt außerdem die Orte der Sonde, der Erde und des Mars nach FILE.csv")
            ->type_name("FILE.csv");
    CLI::Option* every = cli::AddNumber(command, "--every", o.everyDays,
                                        "die Tage simulierter Zeit zwischen zwei Zeilen",
                                        "eine positive Zahl", IsPositive)
                             ->type_name("DAYS");
    // Needed in both directions: a track file without an interval and an interval without a track
    // file are both refused.
    track->needs(every);
    every->needs(track);
    // Returned so that a command can refuse these options in some of its modes, as mission does
    // for its list.
    return {after, track, every};
}

// "FROM:TO:STEP" in m/s, each number read by the tools' reader, within the
// speeds of Kick 1 that the planner searches.
void ReadSpeeds(const std::string& text, GridOptions& o) {
    // In \"2900:4500:25\" the colons are at 4 and 9, which yields the parts 2900, 4500 and 25.
    // Without any colon a + 1 wraps round to 0, the second search finds nothing either, and the
    // check below catches both. A third colon stays in the text of STEP.
    const std::size_t a = text.find(':'), b = text.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos)
        throw plat::Error("--speeds braucht FROM:TO:STEP, nicht '" + text + "'");
    // The fields are overwritten before they are checked together, so after an error o may hold
    // refused values and must not be used.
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
    // The upper bound in the help and the one checked for N below both come from the size of
    // ExampleMissions, so a new example needs no change here.
    CLI::App* command = tool.add_subcommand(
        "mission", "fliegt Beispielmission N (1 bis " + std::to_string(ExampleMissions.size()) +
                       ") des Tramonta-Fensters oder mit --window die geplante Mission eines "
                       "Startfensters");
    struct Mission {
        // A window of 0 means that --window was not given; the function that runs the command
        // relies on this to choose between N and the year.
        int number = 0, window = 0;
        bool list = false;
        Options options;
    };
    // Shared because the options refer to its fields after this function has returned. The copy in
    // the returned function keeps it alive until the command has run.
    const auto m = std::make_shared<Mission>();
    CLI::Option* number =
        cli::AddWholeNumber(*command, "N", m->number, "", 1, ExampleMissions.size());
    CLI::Option* window =
        cli::AddWholeNumber(*command, "--window", m->window,
                            "fliegt die geplante Mission des Startfensters, das im Jahr beginnt",
                            FirstStartYear, LastStartYear)
            ->type_name("YYYY");
    CLI::Option* list =
        command->add_flag("--windows", m->list,
                          "listet die geplanten Missionen der Startfenster, eine Zeile je Fenster");
    // An exclusion in CLI11 works both ways, so these two lines cover all three pairs of N,
    // --window and --windows.
    number->excludes(window)->excludes(list);
    window->excludes(list);
    const std::vector<CLI::Option*> flight = AddFlightOptions(*command, m->options);
    // N cannot simply be marked as required, since either of the other two may take its place.
    // That at least one of them is present is therefore checked here, after parsing.
    command->callback([number, window, list, flight] {
        if (number->count() + window->count() + list->count() == 0)
            throw plat::Error("mission braucht N, --window YYYY oder --windows");
        // The list flies nothing. Checked here, not as CLI11's exclusion,
        // which would show the flight options as alternatives in the usage.
        for (const CLI::Option* o : flight)
            if (list->count() && o->count())
                throw plat::Error("--windows fliegt keine Mission und nimmt kein " + o->get_name());
    });
    return {command, [m] {
                // Comes before the missions are looked up: with --windows, number and window are
                // both still 0, and N - 1 would be no valid index.
                if (m->list) {
                    PrintWindowMissions();
                    return 0;
                }
                if (m->window == 0) {
                    // N counts from 1 and the array from 0; the range given to the option keeps N
                    // - 1 within it.
                    m->options.plan = ExampleMissions[m->number - 1].plan;
                } else if (const WindowMission* w = WindowMissionOf(m->window)) {
                    // A year within the option's range can still have no planned mission. The
                    // lookup then returns null and the branch below turns that into an error, at
                    // run time and not while parsing.
                    m->options.plan = w->plan;
                } else {
                    throw plat::Error("im Jahr " + std::to_string(m->window) +
                                      " beginnt kein Startfenster mit geplanter Mission; "
                                      "mission --windows listet sie");
                }
                FlyAndReport(m->options);
                return 0;
            }};
}

cli::Command FileCommand(CLI::App& tool) {
    // Takes the same flight options as mission, but has only one source for its plan, so the
    // returned option list is not needed.
    CLI::App* command =
        tool.add_subcommand("file", "fliegt die Mission einer Missionsdatei von Tramonta");
    struct File {
        std::string path;
        Options options;
    };
    const auto f = std::make_shared<File>();
    command->add_option("PATH", f->path)->required();
    AddFlightOptions(*command, f->options);
    return {command, [f] {
                // The mission file is read only when the command runs, after the command line as a
                // whole has been accepted. The plan has to be set before FlyAndReport, which gets
                // it as part of the options.
                f->options.plan = PlanOfFile(f->path);
                FlyAndReport(f->options);
                return 0;
            }};
}

cli::Command PlanetsCommand(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand(
        "planets", "gibt die Werte der Erde und des Mars für Mitternacht des Datums aus");
    const auto date = std::make_shared<plat::Date>();
    // Uses StrToDate directly and not StartJD, so the date is not limited to the years offered for
    // a start.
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
    // The limits in this text are built from the planner's own constants, so the help follows when
    // one of them changes.
    CLI::App* command = tool.add_subcommand(
        "plan",
        "sucht eine Mission mit vier Kicks für einen Start am Datum und schreibt ihre acht "
        "Zeilen wie \"Daten speichern\" (ohne --out auf die Standardausgabe), dann die Werte "
        "ihres Flugs und seine Zeilen auf die Standardfehlerausgabe. Startet am Datum keine "
        "Mission, plant es den nächsten Starttag, der eine hat, und sagt es. Die Suche: Kick 1 "
        "von " +
            cli::NumberText(EscapeKickMin) + " bis " + cli::NumberText(Kick1Max) +
            " m/s, Kicks 2 bis 4 innerhalb +-" + cli::NumberText(KickLimit) +
            " m/s, ein Aufenthalt am Mars von bis zu " + std::to_string(MaxStayDays) + " Tagen.");
    const auto o = std::make_shared<PlanOptions>();
    // Converts the date while parsing, so a year out of range is refused before any search begins.
    // The lambda holds its own share of o.
    CLI::Option* date = command->add_option_function<std::string>(
        "DD.MM.YYYY", [o](const std::string& text) { o->startJD = StartJD(text); });
    CLI::Option* year =
        cli::AddWholeNumber(
            *command, "--year", o->year,
            "plant den besten Start des Startfensters im Jahr oder dem nächsten dazu",
            FirstStartYear, LastStartYear)
            ->type_name("YYYY");
    // The start comes from a date or from a year, never both; the callback below refuses a call
    // with neither.
    date->excludes(year);
    command->add_option("--out", o->outFile, "schreibt die Missionsdatei nach FILE")
        ->type_name("FILE");
    command->add_flag("--report", o->report,
                      "schreibt die Werte und Zeilen des Flugs auf die Standardausgabe");
    command->add_flag("--progress", o->progress,
                      "alle 5 s eine Zeile über die versuchten Starttage, auch ohne Terminal");
    command->callback([date, year] {
        if (date->count() + year->count() == 0)
            throw plat::Error("plan braucht ein Startdatum DD.MM.YYYY oder --year YYYY");
    });
    // Passes on what RunPlan returns, where the other commands return 0 whenever no exception
    // leaves them.
    return {command, [o] { return RunPlan(*o); }};
}

cli::Command WindowsCommand(CLI::App& tool) {
    // Serves only the help texts. The values in use are those of the grid in Windows below, which
    // starts from the same defaults.
    const GridOptions defaults;
    CLI::App* command = tool.add_subcommand(
        "windows",
        "fliegt jedes Startdatum von FROM bis TO mit jeder Geschwindigkeit von Kick 1 bis zum "
        "nächsten Punkt am Mars, zielt zwischen zwei Geschwindigkeiten, die den Mars auf "
        "beiden Seiten passieren, mit Kick 1 auf den Mars, sucht den kleinsten Kick 2, der die "
        "Sonde dort hält, fliegt auf allen Kernen und schreibt\n"
        "start_date,jd,dv1_m_s,arrival_date,flight_days,closest_mars_km,speed_at_mars_m_s,\n"
        "dv2_hold_m_s,dv_total_m_s,inside_mars\n"
        "als CSV (ohne --csv auf die Standardausgabe) und ein Diagramm als SVG; auf einem "
        "Terminal einen Fortschrittsbalken");
    struct Windows {
        // Kept as text until both dates are there, since their order can only be checked then and
        // the error quotes them as typed.
        std::string from, to;
        GridOptions grid;
    };
    const auto w = std::make_shared<Windows>();
    command->add_option("FROM", w->from)->required();
    command->add_option("TO", w->to)->required();
    // At least 1: a step of 0 days would never move on from FROM.
    cli::AddWholeNumber(
        *command, "--step", w->grid.stepDays,
        "die Tage zwischen zwei Startdaten (vorgegeben " + std::to_string(defaults.stepDays) + ")",
        1)
        ->type_name("DAYS");
    // One argument fills three fields of the grid. Without it ReadSpeeds is not called and the
    // three defaults stay.
    command
        ->add_option_function<std::string>(
            "--speeds", [w](const std::string& text) { ReadSpeeds(text, w->grid); },
            "die Geschwindigkeiten von Kick 1 in m/s (vorgegeben " +
                cli::NumberText(defaults.speedFrom) + ":" + cli::NumberText(defaults.speedTo) +
                ":" + cli::NumberText(defaults.speedStep) + ")")
        ->type_name("FROM:TO:STEP");
    cli::AddWholeNumber(*command, "--jobs", w->grid.workers,
                        "fliegt auf N Threads (vorgegeben: einer je Kern)", 1)
        ->type_name("N");
    command->add_option("--svg", w->grid.svgFile, "schreibt das Diagramm nach FILE")
        ->type_name("FILE");
    command->add_option("--csv", w->grid.csvFile, "schreibt die CSV nach FILE")->type_name("FILE");
    command
        ->add_option("--csv-de", w->grid.csvDeFile,
                     "schreibt die CSV für eine deutsche Tabellenkalkulation nach FILE: "
                     "Semikolons, Dezimalkommas, deutsche Spaltennamen")
        ->type_name("FILE");
    command->add_flag("--progress", w->grid.progress,
                      "alle 5 s eine Zeile über den Fortschritt, auch ohne Terminal");
    command->callback([w] {
        // Runs after parsing, so both texts are filled, and StartJD applies the limits on the
        // years to each. The Julian days set here are what RunWindows receives in the grid.
        w->grid.fromJD = StartJD(w->from);
        w->grid.toJD = StartJD(w->to);
        // Equal dates pass and give a grid with one start date.
        if (w->grid.fromJD > w->grid.toJD)
            throw plat::Error("FROM " + w->from + " liegt nach TO " + w->to);
    });
    return {command, [w] {
                RunWindows(w->grid);
                return 0;
            }};
}

}  // namespace flight
