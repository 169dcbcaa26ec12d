#include "tools/tramonta-flight/plan_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "platform/error.h"
#include "platform/format.h"
#include "tools/command_line/number_argument.h"
#include "tools/tramonta-flight/flight_report.h"
#include "tools/tramonta-flight/output_file.h"
#include "tools/tramonta-flight/progress.h"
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

struct PlanOptions {
    std::optional<double> startJD;
    std::optional<int> year;
    std::string outFile;
    bool report = false;
    bool progress = false;  // also off a terminal
};

void CheckYear(int year, const std::string& text) {
    if (year < FirstStartYear || year > LastStartYear)
        throw plat::Error("the year of " + text + " lies outside 1950 to 2096");
}

PlanOptions Parse(const std::vector<std::string>& args) {
    PlanOptions o;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--report") {
            o.report = true;
            continue;
        }
        if (a == "--progress") {
            o.progress = true;
            continue;
        }
        if (a == "--out" || a == "--year") {
            if (i + 1 >= args.size()) throw plat::Error(a + " needs a value");
            const std::string& value = args[++i];
            if (a == "--out") {
                o.outFile = value;
                continue;
            }
            o.year = cli::WholeNumber(a, value, FirstStartYear, LastStartYear);
            continue;
        }
        if (a.rfind("--", 0) == 0 || o.startJD) throw plat::Error("unknown argument '" + a + "'");
        const plat::Date d = plat::StrToDate(a);
        CheckYear(d.year, a);
        o.startJD = DateToJD(d.day, d.month, d.year);
    }
    if (o.startJD.has_value() == o.year.has_value())
        throw plat::Error("plan needs either a start date DD.MM.YYYY or --year YYYY");
    return o;
}

std::string DateText(double jd) {
    const CalendarDay d = JDToDate(jd);
    return StartDateText(d.day, d.month, d.year);
}

// A search's plan, if any, and what to tell about it.
struct Found {
    std::optional<Plan> plan;
    std::string note;
};

// A plan for the start date; where there is none, the note names the nearest
// start date that works.
Found PlanForDate(double startJD, const std::function<void()>& trying) {
    trying();
    if (auto plan = PlanMission(startJD)) return {std::move(plan), ""};
    const std::optional<Plan> nearest = NearestWorkingPlan(startJD, NearestSearchDays, trying);
    return {std::nullopt,
            "no mission within the limits starts on " + DateText(startJD) + "; " +
                (nearest ? "the nearest start date that works is " + nearest->mission.startDate
                         : "no start date within 800 days works")};
}

// The best start days of the launch window in or nearest to the year, in
// turn. Where a fast arrival leaves none that Kick 2 can hold, the nearest
// window of slow arrivals, and failing that the nearest working start to the
// window's best day, with a note.
Found PlanForYear(int year, const std::function<void()>& trying) {
    const auto elsewhere = [year](Plan plan) {
        const std::string note =
            "no mission within the limits in the launch window near " + std::to_string(year) +
            ", which arrives too fast for Kick 2; the nearest window with a slow arrival "
            "starts on " +
            plan.mission.startDate;
        return Found{std::move(plan), note};
    };
    double bestDay = DateToJD(1, 7, year);
    for (const bool heldOnTheWayIn : {false, true}) {
        const std::vector<double> days = WindowStartJDs(year, heldOnTheWayIn);
        if (!heldOnTheWayIn && !days.empty()) bestDay = days.front();
        for (std::size_t i = 0; i < days.size() && i < WindowDaysTried; ++i) {
            trying();
            if (auto plan = PlanMission(days[i]))
                return heldOnTheWayIn ? elsewhere(*plan) : Found{std::move(plan), ""};
        }
    }
    if (auto plan = NearestWorkingPlan(bestDay, NearestSearchDays, trying)) return elsewhere(*plan);
    return {std::nullopt,
            "no mission within the limits in the launch windows near " + std::to_string(year)};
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

int RunPlan(const std::vector<std::string>& args) {
    const PlanOptions o = Parse(args);
    if (!o.outFile.empty()) CheckWritable(o.outFile);
    Found found;
    {
        Progress progress(std::nullopt, o.progress, "trying start day");
        std::size_t tried = 0;
        const auto trying = [&] { progress.Update(++tried); };
        found = o.startJD ? PlanForDate(*o.startJD, trying) : PlanForYear(*o.year, trying);
    }
    if (!found.note.empty()) std::fprintf(stderr, "tramonta-flight: %s\n", found.note.c_str());
    if (!found.plan) return 1;
    const Plan& plan = *found.plan;
    const std::vector<std::string> lines = MissionFileLines(plan.mission);
    if (!o.outFile.empty())
        WriteLines(o.outFile, lines);
    else
        for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    std::FILE* out = o.report ? stdout : stderr;
    PrintFigures(plan.check, out);
    Options report;
    report.plan = plan.mission;
    report.afterDays = HoldDays;
    FlyAndReport(report, out);
    return 0;
}

}  // namespace flight
