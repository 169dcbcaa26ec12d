#include "tools/tramonta-flight/plan_command.h"

#include <algorithm>
#include <charconv>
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
#include "tramonta/planner/start_search.h"

namespace flight {

using namespace tramonta;

namespace {

// How far either way a date without a mission looks for one that has one.
constexpr int NearestSearchDays = 800;
// How many of a window's best start days are tried.
constexpr std::size_t WindowDaysTried = 4;
// The processor time the nearest search takes, in seconds, measured on a
// shared machine of 2026: to see whether Kick 2 can hold a day's transfers
// on their way in, and to plan a day whose transfers it can hold (6 to 11 s;
// 19 s for a date without any mission).
constexpr double SecondsPerDayChecked = 0.03;
constexpr double SecondsPerDayPlanned = 10;

// A search's plan, if any, and what to tell about it.
struct Found {
    std::optional<Plan> plan;
    std::string note;
};

// The start days planned, counted on the progress line, and the nearest
// search, announced with how long it may take.
class Planning {
  public:
    explicit Planning(bool offTerminal) : progress_(std::nullopt, offTerminal, "Starttag") {}

    std::optional<Plan> Try(double startJD) {
        progress_.Update(++tried_);
        return PlanMission(startJD);
    }

    std::optional<Plan> Nearest(double startJD) {
        const int days = DaysSearched(startJD, NearestSearchDays);
        progress_.Say("tramonta-flight: sucht das nächste Startdatum, das gelingt, bis " +
                      std::to_string(NearestSearchDays) + " Tage vor und nach dem " +
                      JDToDateText(startJD) + ": höchstens etwa " +
                      DurationText(days * SecondsPerDayChecked) + ", um " + std::to_string(days) +
                      " Starttage zu prüfen, und etwa " + DurationText(SecondsPerDayPlanned) +
                      " für jeden davon, der geplant wird");
        return NearestWorkingPlan(startJD, NearestSearchDays,
                                  [this] { progress_.Update(++tried_); });
    }

  private:
    Progress progress_;
    std::size_t tried_ = 0;
};

// A plan for the start date; where there is none, the note names the nearest
// start date that works.
Found PlanForDate(double startJD, Planning& planning) {
    if (auto plan = planning.Try(startJD)) return {std::move(plan), ""};
    const std::optional<Plan> nearest = planning.Nearest(startJD);
    return {std::nullopt,
            "keine Mission innerhalb der Grenzen startet am " + JDToDateText(startJD) + "; " +
                (nearest ? "das nächste Startdatum, das gelingt, ist " + nearest->mission.startDate
                         : "kein Startdatum innerhalb von " + std::to_string(NearestSearchDays) +
                               " Tagen gelingt")};
}

// The best start days of the launch window in or nearest to the year, in
// turn. Where a fast arrival leaves none that Kick 2 can hold, the nearest
// window of slow arrivals, and failing that the nearest working start to the
// window's best day, with a note.
Found PlanForYear(int year, Planning& planning) {
    const auto elsewhere = [year](Plan plan) {
        std::string note = "keine Mission innerhalb der Grenzen im Startfenster um " +
                           std::to_string(year) +
                           ", das zu schnell für Kick 2 ankommt; das nächste Fenster mit "
                           "langsamer Ankunft beginnt am " +
                           plan.mission.startDate;
        return Found{std::move(plan), std::move(note)};
    };
    double bestDay = DateToJD(1, 7, year);
    for (const bool heldOnTheWayIn : {false, true}) {
        const std::vector<double> days = WindowStartJDs(year, heldOnTheWayIn);
        if (!heldOnTheWayIn && !days.empty()) bestDay = days.front();
        for (std::size_t i = 0; i < days.size() && i < WindowDaysTried; ++i)
            if (auto plan = planning.Try(days[i]))
                return heldOnTheWayIn ? elsewhere(std::move(*plan)) : Found{std::move(plan), ""};
    }
    if (auto plan = planning.Nearest(bestDay)) return elsewhere(std::move(*plan));
    return {std::nullopt,
            "keine Mission innerhalb der Grenzen in den Startfenstern um " + std::to_string(year)};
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
    std::fprintf(out,
                 "Pause von Kick 4: %s Tage %s dem nächsten Vorbeiflug an der Erde (höchstens %s "
                 "danach)\n",
                 Decimal(std::fabs(c.kick4AfterPass), 2).c_str(),
                 c.kick4AfterPass > 0 ? "nach" : "vor", Decimal(Kick4AfterPassDays, 1).c_str());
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
