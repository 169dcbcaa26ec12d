#include "tools/tramonta-flight/plan_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "tools/command_line/output_file.h"
#include "tools/tramonta-flight/flight_report.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_file.h"
#include "tramonta/planner/start_search.h"

namespace flight {

using namespace tramonta;

namespace {

// How far either way a date without a mission looks for one that has one.
constexpr int NearestSearchDays = 800;
// How many of a window's best start days are tried.
constexpr std::size_t WindowDaysTried = 4;

// The best start days of the launch window in or nearest to the year, in
// turn. Where a fast arrival leaves none that Kick 2 can hold, the nearest
// window of slow arrivals, and failing that the nearest working start to the
// window's best day, with a note.
std::optional<Plan> PlanInWindow(int year) {
    const auto elsewhere = [year](const Plan& plan) {
        std::fprintf(stderr,
                     "tramonta-flight: keine Mission innerhalb der Grenzen im Startfenster um %d, "
                     "das zu schnell für Kick 2 ankommt; das nächste Fenster mit langsamer "
                     "Ankunft beginnt am %s\n",
                     year, plan.mission.startDate.c_str());
        return plan;
    };
    double bestDay = DateToJD(1, 7, year);
    for (const bool heldOnTheWayIn : {false, true}) {
        const std::vector<double> days = WindowStartJDs(year, heldOnTheWayIn);
        if (!heldOnTheWayIn && !days.empty()) bestDay = days.front();
        for (std::size_t i = 0; i < days.size() && i < WindowDaysTried; ++i)
            if (auto plan = PlanMission(days[i])) return heldOnTheWayIn ? elsewhere(*plan) : plan;
    }
    if (auto plan = NearestWorkingPlan(bestDay, NearestSearchDays)) return elsewhere(*plan);
    return std::nullopt;
}

// Whole kilometres with thousands separated by commas.
std::string Km(long double metres) {
    const std::string digits = std::to_string(std::llround(metres / 1000));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped + " km";
}

// What the plan promises, as its check flight measured it.
void PrintFigures(const PlanCheck& c, std::FILE* out) {
    std::fprintf(out, "closest pass of Mars: %s from its centre (at least %s)\n",
                 Km(c.closestToMars).c_str(), Km(MarsPassRadius).c_str());
    std::fprintf(out, "farthest from Mars between the Kick 2 and Kick 3 pauses: %s (at most %s)\n",
                 Km(c.farthestFromMars).c_str(), Km(MarsStayRadius).c_str());
    std::fprintf(out, "closest pass of the Earth after Kick 3: %s from its centre (at least %s)\n",
                 Km(c.closestToEarth).c_str(), Km(EarthPassRadius).c_str());
    std::fprintf(
        out, "Kick 4 pause: %.2f days %s the closest pass of the Earth (at most %.1f after)\n",
        std::fabs(c.kick4AfterPass), c.kick4AfterPass > 0 ? "after" : "before", Kick4AfterPassDays);
    std::fprintf(out,
                 "farthest from the Earth in the %.0f days after the Kick 4 pause: %s "
                 "(at most %s)\n",
                 HoldDays, Km(c.farthestFromEarth).c_str(), Km(EarthHoldRadius).c_str());
}

}  // namespace

int RunPlan(const PlanOptions& o) {
    std::optional<cli::OutputFile> outFile;
    if (!o.outFile.empty()) outFile.emplace(o.outFile);
    std::optional<Plan> plan;
    if (o.startJD) {
        plan = PlanMission(*o.startJD);
        if (!plan) {
            const std::optional<Plan> nearest = NearestWorkingPlan(*o.startJD, NearestSearchDays);
            const std::string instead =
                nearest ? "das nächste Startdatum, das gelingt, ist " + nearest->mission.startDate
                        : "kein Startdatum innerhalb von " + std::to_string(NearestSearchDays) +
                              " Tagen gelingt";
            std::fprintf(stderr,
                         "tramonta-flight: keine Mission innerhalb der Grenzen startet am %s; %s\n",
                         JDToDateText(*o.startJD).c_str(), instead.c_str());
            return 1;
        }
    } else {
        plan = PlanInWindow(o.year);
        if (!plan) {
            std::fprintf(
                stderr,
                "tramonta-flight: keine Mission innerhalb der Grenzen in den Startfenstern "
                "um %d\n",
                o.year);
            return 1;
        }
    }
    const std::vector<std::string> lines = MissionFileLines(plan->mission);
    if (outFile) {
        outFile->WriteLines(lines);
        outFile->Commit();
    } else
        for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    std::FILE* out = o.report ? stdout : stderr;
    PrintFigures(plan->check, out);
    Options report;
    report.plan = plan->mission;
    report.afterDays = HoldDays;
    FlyAndReport(report, out);
    return 0;
}

}  // namespace flight
