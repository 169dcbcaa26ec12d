#pragma once
// The launch-window chart's grid: for each start date and Kick 1 speed, the
// departure flown by the model until the probe's closest approach to Mars.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace flight {

struct GridOptions {
    double fromJD = 0, toJD = 0;
    int stepDays = 5;
    long double speedFrom = 3200, speedTo = 4500, speedStep = 50;
    int workers = 0;        // 0: all cores
    bool progress = false;  // also off a terminal
    std::string svgFile, csvFile;
    std::string csvDeFile;  // the same for a German spreadsheet
};

// One flight of the chart: a start date and Kick 1, flown to the closest
// approach to Mars.
struct GridPoint {
    double jd;
    long double speed;
    // What the flight found.
    long double closestMars = 0;  // m
    long double signedMars = 0;   // m, with the side as Approach::signedClosest
    double daysToClosest = 0;
    long double speedAtMars = 0;  // relative to Mars at the closest approach, m/s
    // The least Kick 2 that holds the probe at the closest approach, m/s;
    // nothing where no kick within the limit does.
    std::optional<long double> kick2 = std::nullopt;
    // The flight ended where it could no longer come within 30 million km of
    // Mars (FarFromMars): it has no passage to tell of.
    bool staysFar = false;
};

// Kick 1 and the holding Kick 2 together, m/s; only for a flight Mars holds.
long double TotalKicks(const GridPoint& g);

// Whether the flight passed Mars within the days it was followed, and within
// 30 million km.
bool PassedMars(const GridPoint& g);

// Whether two passing flights met Mars on the same round of their orbits:
// neighbouring speeds whose passages lie far apart in time did not, and
// nothing between them varies smoothly.
bool SamePassage(const GridPoint& a, const GridPoint& b);

// Flies each point's start date and Kick 1 to its closest approach to Mars
// and fills in the rest, on `workers` threads; `done(n)` after each of the
// flights.
void FlyToClosest(std::vector<GridPoint>& points, int workers,
                  const std::function<void(std::size_t)>& done);

// The threads the options ask for: one per core unless --jobs says.
int Workers(const GridOptions& options);

// Flies the grid on `Workers` threads, date after date, each date's speeds
// upwards; a progress bar on a terminal, and with `progress` also off one.
std::vector<GridPoint> FlyGrid(const GridOptions& options);

// The flights as CSV lines, the header first: comma-separated with a decimal
// point, or, `german`, semicolon-separated with a decimal comma and German
// column names, as a German spreadsheet opens it. The last column says
// whether the closest approach lies inside Mars, 1 or 0 (ja or nein), empty
// for a flight that stays far.
std::vector<std::string> GridCsv(const std::vector<GridPoint>& grid, bool german = false);

// The whole command.
void RunWindows(const GridOptions& options);

}  // namespace flight
