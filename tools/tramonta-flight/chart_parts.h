#pragma once
// The parts of the launch-window chart around its cells: the page and its
// layout, the scales, the date and speed axes, the heading, and the colour
// bar with the legend.
#include <string>
#include <vector>

#include "tools/tramonta-flight/launch_windows.h"
#include "tools/tramonta-flight/svg_page.h"

namespace flight {

// The page and the plot on it, in px.
inline constexpr double PageWidth = 1040, PageHeight = 620;
inline constexpr double Left = 80, Top = 104, Width = 700, Height = 430;

Box PlotBox();

// The lines through the plot, dark on a white halo: 1 and 10 million km from
// Mars, and the flight time.
inline constexpr const char* NearLine = "stroke-width=\"2.2\"";
inline constexpr const char* FarLine = "stroke-width=\"0.9\"";
inline constexpr const char* FlightTimeLine = "stroke-width=\"1.2\" stroke-dasharray=\"6,3\"";

// Start dates across, Kick 1 speeds up.
struct Frame {
    double firstJD, lastJD, lowSpeed, highSpeed;
    double X(double jd) const { return Left + (jd - firstJD) / (lastJD - firstJD) * Width; }
    double Y(double speed) const {
        return Top + Height - (speed - lowSpeed) / (highSpeed - lowSpeed) * Height;
    }
    bool Shows(double jd, double speed) const {
        return jd >= firstJD && jd <= lastJD && speed >= lowSpeed && speed <= highSpeed;
    }
};

// The marks centred on (x, y): a best start's star, filled, which no line
// of the plot can draw, and an example
// mission's red ring on a white halo, which shows on dark cells in grey too.
std::string BestStartSymbol(double x, double y);
std::string ExampleSymbol(double x, double y, double radius);
// The dot of a cell with a flight Mars holds, for a cell `size` px across.
std::string HeldSymbol(double x, double y, double size);

// A round step for at most `most` ticks over `range`: 1, 2 or 5 times a power
// of ten.
double NiceStep(double range, int most);

// The colours of the costs, Kick 1 + Kick 2: a scale whose lightness rises from dark violet
// through blue and green to light yellow, so that it reads in grey as well;
// from a round number below the least cost to one above the greatest.
class ColourScale {
  public:
    explicit ColourScale(const std::vector<double>& costs);
    bool Empty() const { return empty_; }
    double Low() const { return low_; }
    double High() const { return high_; }
    std::string Colour(double total) const;

  private:
    bool empty_;
    double low_ = 0, high_ = 1;
};

// The SVG's opening lines up to the plot: its title, the hatching of the
// cells whose flights never come near Mars, the plot's clipping and a white page.
std::vector<std::string> PageStart(const std::string& title);

// The plot's frame; month ticks with their names and the years under them,
// or, for a span shorter than a quarter year, day ticks with day and month
// and the month's name under them; the speed ticks, and the names of the
// axes.
void DrawAxes(const Frame& f, std::vector<std::string>& svg);

// The title and the lines that say what the chart shows.
void DrawHeading(const std::string& title, const std::vector<std::string>& lines,
                 std::vector<std::string>& svg);

// The colour bar in m/s beside the plot, and under it what the marks mean.
void DrawColourBar(const ColourScale& scale, std::vector<std::string>& svg);

}  // namespace flight
