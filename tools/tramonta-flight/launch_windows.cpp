#include "tools/tramonta-flight/launch_windows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/error.h"
#include "platform/format.h"
#include "tools/command_line/number_argument.h"
#include "tools/tramonta-flight/mars_aim.h"
#include "tools/tramonta-flight/output_file.h"
#include "tools/tramonta-flight/progress.h"
#include "tools/tramonta-flight/window_chart.h"
#include "tools/tramonta-flight/worker_pool.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/planner/plan_check.h"
#include "tramonta/planner/planet_orbit.h"
#include "tramonta/planner/planner_flights.h"

namespace flight {

using namespace tramonta;

namespace {

// The longest a departure is followed in search of its closest approach.
constexpr double MaxDaysToMars = 500;

double StartJDOf(const std::string& text) {
    const plat::Date d = plat::StrToDate(text);
    if (d.year < FirstStartYear || d.year > LastStartYear)
        throw plat::Error("the date " + text + " lies outside the years 1950 to 2096");
    return DateToJD(d.day, d.month, d.year);
}

// "FROM:TO:STEP" in m/s.
void ParseSpeeds(const std::string& text, GridOptions& o) {
    const std::size_t a = text.find(':'), b = text.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos)
        throw plat::Error("--speeds needs FROM:TO:STEP, not '" + text + "'");
    o.speedFrom = cli::Number("--speeds", text.substr(0, a), "a number");
    o.speedTo = cli::Number("--speeds", text.substr(a + 1, b - a - 1), "a number");
    o.speedStep = cli::Number("--speeds", text.substr(b + 1), "a number");
    if (!(o.speedStep > 0) || o.speedTo < o.speedFrom || o.speedFrom < EscapeKickMin ||
        o.speedTo > Kick1Max)
        throw plat::Error("--speeds needs 3153.1 <= FROM <= TO <= 6000 and STEP > 0, not '" + text +
                          "'");
}

std::string Fixed(long double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, v);
    return text;
}

// One flight's result through the pipe: the closest distance with and
// without its side, its days, the speed relative to Mars there and the
// holding Kick 2.
struct Closest {
    long double metres, signedMetres;
    double days;
    long double speed;
    std::optional<long double> kick2;
};
static_assert(std::is_trivially_copyable_v<Closest>);

}  // namespace

GridOptions ParseGridOptions(const std::vector<std::string>& args) {
    if (args.size() < 3) throw plat::Error("windows needs FROM and TO dates");
    GridOptions o;
    o.fromJD = StartJDOf(args[1]);
    o.toJD = StartJDOf(args[2]);
    if (o.fromJD > o.toJD) throw plat::Error("FROM " + args[1] + " lies after TO " + args[2]);
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--progress") {
            o.progress = true;
            continue;
        }
        if (i + 1 >= args.size()) throw plat::Error(option + " needs a value");
        const std::string& value = args[++i];
        if (option == "--step")
            o.stepDays = cli::WholeNumber(option, value, 1, std::numeric_limits<int>::max());
        else if (option == "--speeds")
            ParseSpeeds(value, o);
        else if (option == "--jobs")
            o.workers = cli::WholeNumber(option, value, 1, std::numeric_limits<int>::max());
        else if (option == "--svg")
            o.svgFile = value;
        else if (option == "--csv")
            o.csvFile = value;
        else if (option == "--csv-de")
            o.csvDeFile = value;
        else
            throw plat::Error("unknown option '" + option + "'");
    }
    return o;
}

long double FlownSpeed(long double speed) {
    return plat::StrToFloat(SpeedText(speed));
}

std::string DateText(double jd) {
    const CalendarDay d = JDToDate(jd);
    return StartDateText(d.day, d.month, d.year);
}

long double TotalKicks(const GridPoint& g) {
    return g.speed + std::fabs(*g.kick2);
}

bool PassedMars(const GridPoint& g) {
    return g.daysToClosest < MaxDaysToMars - 1;
}

bool SamePassage(const GridPoint& a, const GridPoint& b) {
    constexpr double SamePassageDays = 60;
    return PassedMars(a) && PassedMars(b) &&
           std::fabs(a.daysToClosest - b.daysToClosest) <= SamePassageDays;
}

void FlyToClosest(std::vector<GridPoint>& points, int workers,
                  const std::function<void(std::size_t)>& done) {
    const auto fly = [&](std::size_t i) {
        const GridPoint& g = points[i];
        const Approach a = FlyToMars(g.jd, SpeedText(g.speed), g.jd + MaxDaysToMars, 0);
        const Closest c{a.closest, a.signedClosest, a.closestJD - g.jd, a.closestSpeed,
                        HoldingKick2(a.atClosest)};
        return std::string(reinterpret_cast<const char*>(&c), sizeof c);
    };
    const std::vector<std::string> results = RunInWorkers(points.size(), workers, fly, done);
    for (std::size_t i = 0; i < points.size(); ++i) {
        Closest c;
        std::memcpy(&c, results[i].data(), sizeof c);
        points[i].closestMars = c.metres;
        points[i].signedMars = c.signedMetres;
        points[i].daysToClosest = c.days;
        points[i].speedAtMars = c.speed;
        points[i].kick2 = c.kick2;
    }
}

int Workers(const GridOptions& o) {
    return o.workers > 0 ? o.workers : CoreCount();
}

std::vector<GridPoint> FlyGrid(const GridOptions& o) {
    std::vector<GridPoint> grid;
    for (double jd = o.fromJD; jd <= o.toJD; jd += o.stepDays)
        for (long double v = o.speedFrom; v <= o.speedTo + o.speedStep / 1000; v += o.speedStep)
            grid.push_back(GridPoint{.jd = jd, .speed = FlownSpeed(v)});
    Progress progress(grid.size(), o.progress);
    FlyToClosest(grid, Workers(o), [&](std::size_t done) { progress.Update(done); });
    return grid;
}

std::vector<std::string> GridCsv(const std::vector<GridPoint>& grid, bool german) {
    const std::string separator = german ? ";" : ",";
    const auto number = [german](long double v, int decimals) {
        std::string text = Fixed(v, decimals);
        if (german) std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    std::vector<std::string> lines{
        german ? "Startdatum;JD;Kick 1 (m/s);Ankunft;Flugzeit (Tage);Abstand zum Mars (km);"
                 "Geschwindigkeit relativ zum Mars (m/s);Kick 2 zum Halten (m/s);"
                 "Kick 1 + Kick 2 (m/s)"
               : "start_date,jd,dv1_m_s,arrival_date,flight_days,closest_mars_km,"
                 "speed_at_mars_m_s,dv2_hold_m_s,dv_total_m_s"};
    for (const GridPoint& g : grid)
        lines.push_back(DateText(g.jd) + separator + number(g.jd, 1) + separator +
                        number(g.speed, 1) + separator + DateText(g.jd + g.daysToClosest) +
                        separator + number(g.daysToClosest, 3) + separator +
                        number(g.closestMars / 1000, 0) + separator + number(g.speedAtMars, 0) +
                        separator + (g.kick2 ? number(*g.kick2, 0) : "") + separator +
                        (g.kick2 ? number(TotalKicks(g), 1) : ""));
    return lines;
}

void RunWindows(const std::vector<std::string>& args) {
    const GridOptions o = ParseGridOptions(args);
    if (!o.csvFile.empty()) CheckWritable(o.csvFile);
    if (!o.svgFile.empty()) CheckWritable(o.svgFile);
    if (!o.csvDeFile.empty()) CheckWritable(o.csvDeFile);
    const std::vector<GridPoint> grid = FlyGrid(o);
    const std::vector<GridPoint> aimed = AimAtMars(grid, o);
    std::vector<GridPoint> flights = grid;
    flights.insert(flights.end(), aimed.begin(), aimed.end());
    std::sort(flights.begin(), flights.end(), [](const GridPoint& a, const GridPoint& b) {
        return a.jd != b.jd ? a.jd < b.jd : a.speed < b.speed;
    });
    const std::vector<std::string> csv = GridCsv(flights);
    if (!o.svgFile.empty()) WriteLines(o.svgFile, WindowChart(grid, aimed, o));
    if (!o.csvDeFile.empty()) WriteLines(o.csvDeFile, GridCsv(flights, true));
    if (!o.csvFile.empty())
        WriteLines(o.csvFile, csv);
    else
        for (const std::string& line : csv) std::printf("%s\n", line.c_str());
}

}  // namespace flight
