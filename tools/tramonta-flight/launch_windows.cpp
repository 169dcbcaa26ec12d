/*
 * Flies departures over a grid of start dates and Kick 1 speeds and turns the results into CSV
 * lines and a chart. RunWindows leads: FlyGrid lays out the points and has FlyToClosest fill them
 * in on several threads, AimAtMars adds flights between the grid's speeds, and the merged list
 * feeds the CSV and the choice of best starts. GridPoint carries the data through these steps: its
 * date and speed are set first, and its other fields mean something only after FlyToClosest.
 */
#include "tools/tramonta-flight/launch_windows.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/format.h"
#include "tools/command_line/output_file.h"
#include "tools/tramonta-flight/best_starts.h"
#include "tools/tramonta-flight/grid_size.h"
#include "tools/tramonta-flight/mars_aim.h"
#include "tools/tramonta-flight/parallel_jobs.h"
#include "tools/tramonta-flight/progress.h"
#include "tools/tramonta-flight/window_chart.h"
#include "tramonta/model/calendar.h"
#include "tramonta/planner/plan_check.h"
#include "tramonta/planner/planet_orbit.h"
#include "tramonta/planner/planner_flights.h"

namespace flight {

using namespace tramonta;

namespace {

// The longest a departure is followed in search of its closest approach.
constexpr double MaxDaysToMars = 500;
// Mars's mean radius: the model lets a probe fly through the planet, and the
// CSV marks the flights whose closest approach lies inside it.
constexpr long double MarsRadius = 3.39e6L;  // m

std::string Fixed(long double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, v);
    return text;
}

}  // namespace

long double TotalKicks(const GridPoint& g) {
    // Adds the size of Kick 2, so that a negative kick does not lower the sum. `kick2` is
    // dereferenced unchecked; GridCsv tests it before calling.
    return g.speed + std::fabs(*g.kick2);
}

bool PassedMars(const GridPoint& g) {
    // A closest approach in the last of the 500 days does not count: the probe may still have been
    // nearing Mars when the search stopped.
    return !g.staysFar && g.daysToClosest < MaxDaysToMars - 1;
}

bool SamePassage(const GridPoint& a, const GridPoint& b) {
    constexpr double SamePassageDays = 60;
    return PassedMars(a) && PassedMars(b) &&
           std::fabs(a.daysToClosest - b.daysToClosest) <= SamePassageDays;
}

void FlyToClosest(std::vector<GridPoint>& points, int workers,
                  const std::function<void(std::size_t)>& done) {
    const auto fly = [&](std::size_t i) {
        // Each call writes only the element of its own index, and the vector keeps its size
        // meanwhile, so the threads need no lock here.
        GridPoint& g = points[i];
        const Approach a =
            FlyToMars(g.jd, SpeedText(g.speed), g.jd + MaxDaysToMars, 0, PassageEnd::First);
        g.closestMars = a.closest;
        g.signedMars = a.signedClosest;
        g.daysToClosest = a.closestJD - g.jd;
        g.speedAtMars = a.closestSpeed;
        g.staysFar = a.staysFar;
        // Without a passage there is nothing to hold: `kick2` stays empty, and so do its two cells
        // in GridCsv.
        if (!g.staysFar) g.kick2 = HoldingKick2(a.atClosest);
    };
    RunInThreads(points.size(), workers, fly, done);
}

int Workers(const GridOptions& o) {
    return o.workers > 0 ? o.workers : CoreCount();
}

std::vector<GridPoint> FlyGrid(const GridOptions& o) {
    const GridSize size = SizeOf(o);
    std::vector<GridPoint> grid;
    // Speeds run in the inner loop so that neighbouring speeds of a date are neighbours in the
    // vector; AimAtMars compares adjacent elements to find its brackets. Each value is computed
    // from its index, so rounding does not add up from step to step.
    for (long long d = 0; d < size.dates; ++d)
        for (long long s = 0; s < size.speeds; ++s)
            grid.push_back(
                GridPoint{.jd = o.fromJD + double(d) * o.stepDays,
                          .speed = FlownSpeed(o.speedFrom + (long double)s * o.speedStep)});
    // Flown in ScatteredOrder, the duration told after the sample and the
    // time left shown from then on.
    const std::vector<std::size_t> order = ScatteredOrder(grid.size());
    // A copy in flying order, so that its first `sample` points are spread over the whole grid and
    // their time can stand for the rest.
    std::vector<GridPoint> scattered;
    for (const std::size_t k : order) scattered.push_back(grid[k]);
    const std::size_t sample = SampleSize(grid.size(), Workers(o));
    Progress progress(grid.size(), o.progress, "Flüge", sample);
    const auto start = std::chrono::steady_clock::now();
    FlyToClosest(scattered, Workers(o), [&](std::size_t done) {
        progress.Update(done);
        // Equality lets the duration be told once, at the end of the sample. SampleSize never
        // exceeds the grid, so a full run reaches this count.
        if (done != sample) return;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (const auto line = DurationLine(grid.size(), Workers(o), sample, took.count()))
            progress.Say(*line);
    });
    // Undoes the scattering: scattered[k] was copied from grid[order[k]] and goes back there,
    // which restores the order by date and speed.
    for (std::size_t k = 0; k < order.size(); ++k) grid[order[k]] = scattered[k];
    return grid;
}

std::vector<std::string> GridCsv(const std::vector<GridPoint>& grid, bool german) {
    const std::string separator = german ? ";" : ",";
    const std::string yes = german ? "ja" : "1", no = german ? "nein" : "0";
    const auto number = [german](long double v, int decimals) {
        std::string text = Fixed(v, decimals);
        // The text holds no other point than the decimal one, as Fixed writes no thousands
        // separators. The comma it brings in is why the German lines are separated by semicolons.
        if (german) std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    std::vector<std::string> lines{
        german ? "Startdatum;JD;Kick 1 (m/s);Ankunft;Flugzeit (Tage);Abstand zum Mars (km);"
                 "Geschwindigkeit relativ zum Mars (m/s);Kick 2 zum Halten (m/s);"
                 "Kick 1 + Kick 2 (m/s);durch den Mars"
               : "start_date,jd,dv1_m_s,arrival_date,flight_days,closest_mars_km,"
                 "speed_at_mars_m_s,dv2_hold_m_s,dv_total_m_s,inside_mars"};
    for (const GridPoint& g : grid) {
        // A flight that stays far from Mars has no arrival, distance or speed.
        const std::string passage = g.staysFar ? separator + separator + separator
                                               : JDToDateText(g.jd + g.daysToClosest) + separator +
                                                     number(g.daysToClosest, 3) + separator +
                                                     number(g.closestMars / 1000, 0) + separator +
                                                     number(g.speedAtMars, 0);
        lines.push_back(JDToDateText(g.jd) + separator + number(g.jd, 1) + separator +
                        number(g.speed, 1) + separator + passage + separator +
                        (g.kick2 ? number(*g.kick2, 0) : "") + separator +
                        (g.kick2 ? number(TotalKicks(g), 1) : "") + separator +
                        (g.staysFar                   ? ""
                         : g.closestMars < MarsRadius ? yes
                                                      : no));
    }
    return lines;
}

void RunWindows(const GridOptions& o) {
    SizeOf(o);  // a grid too large is refused before the outputs are made
    // An optional stays empty for an output that was not asked for, and the steps below test it
    // before writing.
    std::optional<cli::OutputFile> csvFile, svgFile, csvDeFile;
    if (!o.csvFile.empty()) csvFile.emplace(o.csvFile);
    if (!o.svgFile.empty()) svgFile.emplace(o.svgFile);
    if (!o.csvDeFile.empty()) csvDeFile.emplace(o.csvDeFile);
    const std::vector<GridPoint> grid = FlyGrid(o);
    const std::vector<GridPoint> aimed = AimAtMars(grid, o);
    std::vector<GridPoint> flights = grid;
    flights.insert(flights.end(), aimed.begin(), aimed.end());
    // Sorts the merged copy, so that aimed flights fall between the grid speeds of their date.
    // `grid` itself stays as flown, since the chart takes grid and aimed flights separately.
    std::sort(flights.begin(), flights.end(), [](const GridPoint& a, const GridPoint& b) {
        return a.jd != b.jd ? a.jd < b.jd : a.speed < b.speed;
    });
    const std::vector<std::string> csv = GridCsv(flights);
    if (svgFile)
        svgFile->WriteLines(WindowChart(grid, aimed, PlannedBestStarts(flights, o.progress), o));
    if (csvDeFile) csvDeFile->WriteLines(GridCsv(flights, true));
    if (csvFile)
        csvFile->WriteLines(csv);
    else
        for (const std::string& line : csv) std::printf("%s\n", line.c_str());
    // The commits wait until all the outputs are written, so an exception in a flight, the chart
    // or a CSV comes before the first of them.
    for (auto* file : {&svgFile, &csvDeFile, &csvFile})
        if (*file) (*file)->Commit();
}

}  // namespace flight
