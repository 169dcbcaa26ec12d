#include "tools/tramonta-flight/plan_command.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "tools/command_line/output_file.h"
#include "tools/tramonta-flight/duration_text.h"
#include "tools/tramonta-flight/flight_report.h"
#include "tools/tramonta-flight/progress.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_file.h"
#include "tramonta/planner/plan_limits.h"
#include "tramonta/planner/start_search.h"

namespace flight {

using namespace tramonta;

namespace {

// How far either way a date without a mission looks for one that has one.
constexpr int NearestSearchDays = 800;
// How many of a window's best start days are tried.
constexpr std::size_t WindowDaysTried = 4;

// A search's plan, if any, and what to tell about it.
struct Found {
    std::optional<Plan> plan;
    std::string note;
};

// The start days planned, counted on the progress line with their dates.
// The nearest search announces what a day costs once it has planned two: a
// date without estimates that Kick 2 may hold is done in milliseconds, a
// day that reaches the flights in seconds.
class Planning {
  public:
    explicit Planning(bool offTerminal) : progress_(std::nullopt, offTerminal, "Starttag") {}

    std::optional<Plan> Try(double startJD) {
        progress_.Update(++tried_, JDToDateText(startJD));
        return PlanMission(startJD);
    }

    std::optional<Plan> Nearest(double startJD) {
        progress_.Say(
            "tramonta-flight: sucht den nächsten Starttag mit Mission, abwechselnd "
            "einen Tag weiter nach und vor dem " +
            JDToDateText(startJD) + ", bis zu " + std::to_string(NearestSearchDays) + " Tage weit");
        // Told once two days are planned, from their mean: one day may
        // take twice as long as the next.
        std::optional<std::chrono::steady_clock::time_point> begun;
        int planned = 0;
        return NearestWorkingPlan(startJD, NearestSearchDays, [&](double day) {
            const auto now = std::chrono::steady_clock::now();
            if (!begun) begun = now;
            if (++planned == 3)
                progress_.Say(
                    "tramonta-flight: etwa " +
                    DurationText(std::chrono::duration<double>(now - *begun).count() / 2) +
                    " für jeden Starttag, der geplant wird");
            progress_.Update(++tried_, JDToDateText(day));
        });
    }

  private:
    Progress progress_;
    std::size_t tried_ = 0;
};

// Why no mission can start on a day after LastWorkingStartJD.
std::string TooLate(const std::string& what) {
    return what + " kann keine Mission starten: die Datumsfelder der Kicks reichen nur bis zum " +
           JDToDateText(DateToJD(31, 12, LastStartYear)) +
           ", das Jahr nach Kick 4 muss bis zum 01.03.2100 geflogen sein, und vom Start bis zu "
           "Kick 4 vergehen mindestens " +
           std::to_string(static_cast<int>(MinMissionDays)) +
           " Tage; der letzte Starttag ist der " + JDToDateText(LastWorkingStartJD());
}

// Days from one start to another, as a German line says it.
std::string DaysApart(double from, double to) {
    const long long days = std::llround(std::fabs(to - from));
    return std::to_string(days) + (days == 1 ? " Tag " : " Tage ") +
           (to > from ? "später" : "früher");
}

// A plan for the start date; where there is none, the nearest start date
// that has one, with a note.
Found PlanForDate(double startJD, Planning& planning) {
    if (startJD > LastWorkingStartJD())
        return {std::nullopt, TooLate("am " + JDToDateText(startJD))};
    if (auto plan = planning.Try(startJD)) return {std::move(plan), ""};
    std::optional<Plan> nearest = planning.Nearest(startJD);
    if (!nearest)
        return {std::nullopt, "innerhalb der Grenzen startet weder am " + JDToDateText(startJD) +
                                  " noch bis zu " + std::to_string(NearestSearchDays) +
                                  " Tage davor oder danach eine Mission"};
    const double planned = DateToJD(StartDateOf(nearest->mission.startDate));
    std::string note = "keine Mission startet am " + JDToDateText(startJD) +
                       "; geplant ist der nächste Starttag mit Mission, der " +
                       nearest->mission.startDate + ", " + DaysApart(startJD, planned);
    return {std::move(nearest), std::move(note)};
}

// The best start days of the launch window in or nearest to the year, in
// turn. Where a fast arrival leaves none that Kick 2 can hold, the nearest
// window of slow arrivals, and failing that the nearest working start to the
// window's best day, with a note; a note too when the window starts in
// another year.
Found PlanForYear(int year, Planning& planning) {
    if (DateToJD(1, 1, year) > LastWorkingStartJD())
        return {std::nullopt, TooLate("im Jahr " + std::to_string(year))};
    const auto elsewhere = [year](Plan plan) {
        std::string note = "keine Mission innerhalb der Grenzen im Startfenster um " +
                           std::to_string(year) +
                           ", das zu schnell für Kick 2 ankommt; das nächste Fenster mit "
                           "langsamer Ankunft beginnt am " +
                           plan.mission.startDate;
        return Found{std::move(plan), std::move(note)};
    };
    const auto found = [&]() -> Found {
        double bestDay = DateToJD(1, 7, year);
        for (const bool heldOnTheWayIn : {false, true}) {
            const std::vector<double> days = WindowStartJDs(year, heldOnTheWayIn);
            if (!heldOnTheWayIn && !days.empty()) bestDay = days.front();
            for (std::size_t i = 0; i < days.size() && i < WindowDaysTried; ++i)
                if (auto plan = planning.Try(days[i]))
                    return heldOnTheWayIn ? elsewhere(std::move(*plan))
                                          : Found{std::move(plan), ""};
        }
        if (auto plan = planning.Nearest(bestDay)) return elsewhere(std::move(*plan));
        return {std::nullopt, "keine Mission innerhalb der Grenzen in den Startfenstern um " +
                                  std::to_string(year)};
    }();
    if (found.plan && found.note.empty() && StartDateOf(found.plan->mission.startDate).year != year)
        return {found.plan, "das Jahr " + std::to_string(year) +
                                " hat kein Startfenster mit Mission; geplant ist das nächste, "
                                "am " +
                                found.plan->mission.startDate};
    return found;
}

// Whole kilometres with thousands separated by points, as German writes them.
std::string Km(long double metres) {
    const std::string digits = std::to_string(std::llround(metres / 1000));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
        grouped += digits[i];
    }
    return grouped + " km";
}

// A number with `decimals` decimals and a decimal comma.
std::string Decimal(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// What the plan promises, as its check flight measured it.
void PrintFigures(const PlanCheck& c, std::FILE* out) {
    std::fprintf(out, "Nächster Vorbeiflug am Mars: %s vom Mittelpunkt (mindestens %s)\n",
                 Km(c.closestToMars).c_str(), Km(MarsPassRadius).c_str());
    std::fprintf(out,
                 "Größter Abstand vom Mars zwischen den Pausen von Kick 2 und Kick 3: %s "
                 "(höchstens %s)\n",
                 Km(c.farthestFromMars).c_str(), Km(MarsStayRadius).c_str());
    std::fprintf(
        out, "Nächster Vorbeiflug an der Erde nach Kick 3: %s vom Mittelpunkt (mindestens %s)\n",
        Km(c.closestToEarth).c_str(), Km(EarthPassRadius).c_str());
    // Kick 4 on arrival: a little after the nearest point of the passage,
    // or before the nearest point of the flight that follows the kick.
    const bool afterPass = c.kick4AfterPass > 0;
    std::fprintf(out, "Pause von Kick 4: %s von der Erde, %s Tage %s (höchstens %s Tage danach)\n",
                 Km(c.earthAtKick4).c_str(),
                 Decimal(afterPass ? c.kick4AfterPass : c.kick4BeforeNextPass, 2).c_str(),
                 afterPass ? "nach dem nächsten Vorbeiflug an der Erde"
                           : "vor dem nächsten Vorbeiflug an der Erde",
                 Decimal(Kick4AfterPassDays, 1).c_str());
    std::fprintf(out,
                 "Größter Abstand von der Erde in den %.0f Tagen nach der Pause von Kick 4: %s "
                 "(höchstens %s)\n",
                 HoldDays, Km(c.farthestFromEarth).c_str(), Km(EarthHoldRadius).c_str());
}

}  // namespace

int RunPlan(const PlanOptions& o) {
    std::optional<cli::OutputFile> outFile;
    if (!o.outFile.empty()) outFile.emplace(o.outFile);
    Found found;
    {
        Planning planning(o.progress);
        found = o.startJD ? PlanForDate(*o.startJD, planning) : PlanForYear(o.year, planning);
    }
    if (!found.note.empty()) std::fprintf(stderr, "tramonta-flight: %s\n", found.note.c_str());
    if (!found.plan) return 1;
    const std::optional<Plan>& plan = found.plan;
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
