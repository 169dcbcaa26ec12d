#pragma once
// The launch-window chart's grid: for each start date and Kick 1 speed, the
// departure flown by the model until the probe's closest approach to Mars.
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

struct GridPoint {
    double jd;
    long double speed;
    long double closestMars;  // m
    double daysToClosest;
    long double speedAtMars;  // relative to Mars at the closest approach, m/s
};

// Flies the grid on all cores (or `workers` threads), date after date, each date's
// speeds upwards; a progress bar on a terminal, and with `progress` also
// off one.
std::vector<GridPoint> FlyGrid(const GridOptions& options);

// The grid as CSV lines, the header first: comma-separated with a decimal
// point, or, `german`, semicolon-separated with a decimal comma and German
// column names, as a German spreadsheet opens it.
std::vector<std::string> GridCsv(const std::vector<GridPoint>& grid, bool german = false);

// The whole command: the grid flown and written as CSV and chart.
void RunWindows(const GridOptions& options);

}  // namespace flight
