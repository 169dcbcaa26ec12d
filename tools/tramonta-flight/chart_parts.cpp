/*
 * Turns a chart's axes, marks and legend into strings of SVG that the caller collects in painting
 * order, where later elements cover earlier ones. PageStart has to come first: it opens the svg
 * element, which the caller must close, and defines the hatching that the legend refers to. Places
 * come from the fixed layout and from Frame, which maps dates and speeds to px. In SVG y grows
 * downwards, so Bottom exceeds Top and labels under the plot add to it. The speed axis and the
 * colour bar both take their ticks from NiceStep and DecimalsOf.
 */
#include "tools/tramonta-flight/chart_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "tramonta/model/calendar.h"

namespace flight {

using namespace tramonta;

namespace {

constexpr double Right = Left + Width, Bottom = Top + Height;
// With the plot's right edge at 780 the bar starts at x = 836; it runs from y = 134 to 354, and
// the legend follows below it.
constexpr double BarLeft = Right + 56, BarTop = Top + 30, BarHeight = 220, BarWidth = 20;

// Both tables are indexed by month - 1, as calendar months count from 1.
const char* const MonthNames[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                  "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const FullMonthNames[] = {"Januar",    "Februar", "März",     "April",
                                      "Mai",       "Juni",    "Juli",     "August",
                                      "September", "Oktober", "November", "Dezember"};

// A span of fewer days than this has day ticks; a longer one month ticks.
constexpr double ShortestMonthAxisDays = 91;
// Labelled date ticks at least this far apart, px: a label "14.11." and a gap.
constexpr double MinDateLabelSpacing = 46;

std::string MonthYear(const CalendarDay& d) {
    return std::string(FullMonthNames[d.month - 1]) + " " + std::to_string(d.year);
}

// Stops of the colour scale, evenly spaced, dark to light.
constexpr int Stops[][3] = {{68, 1, 84},    {71, 44, 122},  {59, 81, 139},
                            {44, 113, 142}, {33, 144, 141}, {39, 173, 129},
                            {92, 200, 99},  {170, 220, 50}, {253, 231, 37}};

// Decimals that show the ticks of a step.
int DecimalsOf(double step) {
    // Tries 0, 1 and 2 decimals and takes the first that makes the step a whole number. The
    // tolerance absorbs rounding of the product: 20 gives 0, 0.5 gives 1, 0.05 gives 2.
    for (int d = 0; d < 3; ++d)
        if (std::fabs(step * std::pow(10, d) - std::nearbyint(step * std::pow(10, d))) < 1e-9)
            return d;
    return 3;
}

// The style is pasted in as finished attributes, so it must bring its own stroke; a line without
// one is invisible in SVG.
std::string Line(double x1, double y1, double x2, double y2,
                 const std::string& style = "stroke=\"black\"") {
    return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
           Num(y2) + "\" " + style + "/>";
}

std::string Rect(double x, double y, double w, double h, const std::string& more) {
    return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
           Num(h) + "\" " + more + "/>";
}

// Month ticks under the plot, the labelled ones longer, and the years.
void DrawMonthTicks(const Frame& f, std::vector<std::string>& svg) {
    // A mean month in px. Over 730 days it is about 29 px, too narrow for a name at the 32 px
    // wanted, so every second month is named; over 365 days it is about 58 px and each one is.
    const double monthWidth = Width * 30.44 / (f.lastJD - f.firstJD);
    int every = 12;
    for (const int k : {1, 2, 3, 6})
        if (k * monthWidth >= 32) {
            every = k;
            break;
        }
    CalendarDay d = JDToDate(f.firstJD);
    // Starts at the month that holds firstJD. Its first day may lie before the plot, and then the
    // loop skips it without a tick.
    int month = d.month, year = d.year;
    bool yearShown = false;
    for (;; ++month) {
        if (month > 12) {
            month = 1;
            ++year;
        }
        const double jd = DateToJD(1, month, year);
        if (jd > f.lastJD) break;
        if (jd < f.firstJD) continue;
        const double x = f.X(jd);
        // Counted from January, and every divides 12, so the same months are named each year: with
        // 3 they are Jan, Apr, Jul and Okt. With 12 only January gets the long tick, and its year
        // stands in for the name.
        const bool named = (month - 1) % every == 0;
        svg.push_back(Line(x, Bottom, x, Bottom + (named ? 7 : 4)));
        if (named && every < 12)
            svg.push_back(Text(x, Bottom + 19, MonthNames[month - 1], "middle"));
        if (month == 1) {
            svg.push_back(
                Text(x, Bottom + 34, std::to_string(year), "middle", "font-weight=\"bold\""));
            yearShown = true;
        }
    }
    // The first year at the left edge, unless its January is shown or the
    // next one comes too soon.
    d = JDToDate(f.firstJD);
    // May lie right of the plot. For two years from 1 July it is about 176 px from the left edge,
    // beyond the 60 px that the bold first year needs.
    const double nextJanuary = f.X(DateToJD(1, 1, d.year + 1));
    if (!yearShown || nextJanuary - Left > 60)
        if (d.month != 1 || d.day != 1)
            svg.push_back(
                Text(Left, Bottom + 34, std::to_string(d.year), "start", "font-weight=\"bold\""));
}

// Day ticks under a plot of a few weeks or days, the labelled ones longer
// with their day and month: every day or every other day where they fit,
// else on Mondays, every week or every other. Under them the month and year
// at each month's first day and at the left edge.
void DrawDayTicks(const Frame& f, std::vector<std::string>& svg) {
    // A span of 14 days gives 50 px a day, so each day is labelled; 28 days give 25 px, so every
    // other day; 60 days give under 12 px, so Mondays only.
    const double dayWidth = Width / (f.lastJD - f.firstJD);
    int every = 14;
    for (const int k : {1, 2, 7})
        if (k * dayWidth >= MinDateLabelSpacing) {
            every = k;
            break;
        }
    // Stays infinite if no month begins within the span, so that the label at the left edge is
    // then drawn.
    double firstMonthX = HUGE_VAL;
    // Julian days begin at noon, so midnights end in .5. This finds the first midnight at or after
    // firstJD: x.5 stays x.5, while x.7 moves on to the next day's.
    for (double jd = std::ceil(f.firstJD - 0.5) + 0.5; jd <= f.lastJD; ++jd) {
        const CalendarDay d = JDToDate(jd);
        const long day = std::lround(jd + 0.5);  // its number is 0 on Mondays, mod 7
        // Tied to the running day number, not to the start of the plot or the day of the month.
        // Every other day therefore keeps its spacing across a month's end, as from 30.01. to
        // 01.02.
        const bool named =
            every < 7 ? day % every == 0 : day % 7 == 0 && (every == 7 || day / 7 % 2 == 0);
        const double x = f.X(jd);
        if (named || dayWidth >= 3) svg.push_back(Line(x, Bottom, x, Bottom + (named ? 7 : 4)));
        char text[16];
        std::snprintf(text, sizeof text, "%02d.%02d.", d.day, d.month);
        if (named) svg.push_back(Text(x, Bottom + 19, text, "middle"));
        if (d.day == 1) {
            svg.push_back(Text(x, Bottom + 34, MonthYear(d), "middle", "font-weight=\"bold\""));
            firstMonthX = std::min(firstMonthX, x);
        }
    }
    // The month at the left edge where the first of the next does not crowd it.
    if (firstMonthX - Left > 110)
        svg.push_back(Text(Left, Bottom + 34, MonthYear(JDToDate(f.firstJD)), "start",
                           "font-weight=\"bold\""));
}

// Months for a span of a quarter year and more, days for a shorter one.
void DrawDateAxis(const Frame& f, std::vector<std::string>& svg) {
    if (f.lastJD - f.firstJD >= ShortestMonthAxisDays)
        DrawMonthTicks(f, svg);
    else
        DrawDayTicks(f, svg);
    svg.push_back(Text(Left + Width / 2, Bottom + 54, "Startdatum", "middle"));
}

void DrawSpeedAxis(const Frame& f, std::vector<std::string>& svg) {
    // For a range of 3000 m/s the step is 500.
    const double step = NiceStep(f.highSpeed - f.lowSpeed, 9);
    const int decimals = DecimalsOf(step);
    // The small tolerances keep a tick that lies on either edge when the division or the repeated
    // addition is off by a rounding error.
    for (double v = std::ceil(f.lowSpeed / step - 1e-9) * step; v <= f.highSpeed + 1e-9;
         v += step) {
        const double y = f.Y(v);
        svg.push_back(Line(Left - 5, y, Left, y));
        svg.push_back(Text(Left - 8, y + 4, Decimal(v, decimals), "end"));
    }
    const double middle = Top + Height / 2;
    // Rotated about its own anchor point, so the text turns upright without moving away from x =
    // 20.
    svg.push_back(Text(20, middle, "Kick 1 (m/s)", "middle",
                       "transform=\"rotate(-90 20 " + Num(middle) + ")\""));
}

}  // namespace

Box PlotBox() {
    // A Box takes its four edges, unlike Rect, which takes a width and a height.
    return Box{Left, Top, Right, Bottom};
}

std::string BestStartSymbol(double x, double y) {
    // A five-pointed star, its points on a circle of 10 px, its inner corners
    // on one of 4.
    std::string path = "M";
    for (int k = 0; k < 10; ++k) {
        // Each step turns by 36 degrees, even ones to a point and odd ones to an inner corner.
        // Step 0 points straight up, because the cosine is subtracted from y.
        const double r = k % 2 == 0 ? 10 : 4, angle = std::numbers::pi * k / 5;
        path +=
            (k == 0 ? "" : "L") + Num(x + r * std::sin(angle)) + "," + Num(y - r * std::cos(angle));
    }
    return "<path d=\"" + path +
           "Z\" fill=\"white\" stroke=\"black\" stroke-width=\"1.6\" stroke-linejoin=\"round\"/>";
}

std::string ExampleSymbol(double x, double y, double radius) {
    // The same circle is drawn twice, the wide white one first. The red one over it leaves 1.2 px
    // of white on either side.
    const std::string circle = "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" +
                               Num(radius) + "\" fill=\"none\" ";
    return circle + "stroke=\"white\" stroke-width=\"4.6\"/>" + circle +
           "stroke=\"#c00000\" stroke-width=\"2.2\"/>";
}

// The radius is a fifth of the cell, kept between 1.2 and 3 px so that it stays visible in small
// cells and modest in large ones: 5 px gives 1.2, 14 px gives 2.8.
std::string HeldSymbol(double x, double y, double size) {
    return "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" +
           Num(std::clamp(0.2 * size, 1.2, 3.0)) +
           "\" fill=\"white\" stroke=\"black\" stroke-width=\"0.8\"/>";
}

// Takes the largest power of ten not above range / most and tries 1, 2 and 5 times it; ten times
// it always suffices. For 3000 and 9 the power is 100, and 500 is the first step that fits, with 6
// intervals. Both arguments must be positive, as the logarithm requires.
double NiceStep(double range, int most) {
    const double power = std::pow(10, std::floor(std::log10(range / most)));
    for (const double m : {1.0, 2.0, 5.0})
        if (range / (m * power) <= most) return m * power;
    return 10 * power;
}

ColourScale::ColourScale(const std::vector<double>& costs) : empty_(costs.empty()) {
    // Without costs the range stays 0 to 1, so Colour still has a nonzero range to divide by.
    if (empty_) return;
    const auto [least, most] = std::minmax_element(costs.begin(), costs.end());
    // Rounds outwards to hundreds: costs from 4210 to 5690 give 4200 to 5700. If all costs are
    // exactly 4200, the upper end becomes 4300, which keeps the range from being zero.
    low_ = std::floor(*least / 100) * 100;
    high_ = std::max(std::ceil(*most / 100) * 100, low_ + 100);
}

std::string ColourScale::Colour(double total) const {
    // Places the cost on the eight intervals between the nine stops; costs outside the range take
    // the end colours. From 4200 to 5800, a cost of 5100 gives t = 4.5, halfway between stops 4
    // and 5: #249f87.
    const double t = std::clamp((total - low_) / (high_ - low_), 0.0, 1.0) * 8;
    // At the upper end t is 8, and the limit of 7 keeps k + 1 within the table; u is then 1 and
    // yields the last stop.
    const int k = std::min(int(t), 7);
    const double u = t - k;
    int rgb[3];
    for (int c = 0; c < 3; ++c)
        rgb[c] = int(std::lround(Stops[k][c] + u * (Stops[k + 1][c] - Stops[k][c])));
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

std::vector<std::string> PageStart(const std::string& title) {
    // The title is inserted as it stands, so it must already be valid XML text. The white page
    // comes last here, beneath everything added later.
    return {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(PageWidth) + "\" height=\"" +
                Num(PageHeight) + "\" viewBox=\"0 0 " + Num(PageWidth) + " " + Num(PageHeight) +
                "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"11\">",
            "<title>" + title + "</title>",
            "<defs>",
            "<pattern id=\"unheld\" patternUnits=\"userSpaceOnUse\" width=\"6\" height=\"6\" "
            "patternTransform=\"rotate(45)\">" +
                Rect(0, 0, 6, 6, "fill=\"#e6e6e6\"") +
                Line(0, 0, 0, 6, "stroke=\"#a0a0a0\" stroke-width=\"1.6\"") + "</pattern>",
            "<clipPath id=\"plot\">" + Rect(Left, Top, Width, Height, "") + "</clipPath>",
            "</defs>",
            Rect(0, 0, PageWidth, PageHeight, "fill=\"white\"")};
}

void DrawAxes(const Frame& f, std::vector<std::string>& svg) {
    // Has no fill, so it can be drawn over the cells without hiding them.
    svg.push_back(Rect(Left, Top, Width, Height, "fill=\"none\" stroke=\"black\""));
    DrawDateAxis(f, svg);
    DrawSpeedAxis(f, svg);
}

void DrawHeading(const std::string& title, const std::vector<std::string>& lines,
                 std::vector<std::string>& svg) {
    svg.push_back(Text(Left, 32, title, "start", "font-size=\"18\" font-weight=\"bold\""));
    // Baselines at 54, 69, 84 and 99 px: four lines fit above the plot's top edge at 104.
    for (std::size_t i = 0; i < lines.size(); ++i)
        svg.push_back(Text(Left, 54 + 15 * double(i), lines[i]));
}

void DrawColourBar(const ColourScale& scale, std::vector<std::string>& svg) {
    svg.push_back(Text(BarLeft, Top + 4, "Kick 1 + Kick 2", "start", "font-weight=\"bold\""));
    svg.push_back(Text(BarLeft, Top + 18, "in m/s"));
    if (scale.Empty()) {
        svg.push_back(Text(BarLeft, BarTop + 14, "keine Sonde"));
        svg.push_back(Text(BarLeft, BarTop + 28, "in Marsnähe"));
    } else {
        constexpr int Slices = 88;
        // Each slice is 2.5 px high and takes the colour of its middle. The extra 0.3 px reaches
        // under the next slice, so no seams show between them.
        const double h = BarHeight / Slices;
        for (int k = 0; k < Slices; ++k) {
            const double total = scale.High() - (k + 0.5) / Slices * (scale.High() - scale.Low());
            svg.push_back(Rect(BarLeft, BarTop + k * h, BarWidth, h + 0.3,
                               "fill=\"" + scale.Colour(total) + "\""));
        }
        svg.push_back(Rect(BarLeft, BarTop, BarWidth, BarHeight, "fill=\"none\" stroke=\"black\""));
        const double range = scale.High() - scale.Low();
        const double step = NiceStep(range, 6);
        // From 4200 to 5700 the step is 500 and the ticks are 4500, 5000 and 5500; the ends
        // themselves need not have one.
        for (double v = std::ceil(scale.Low() / step) * step; v <= scale.High() + 1e-9; v += step) {
            // High costs are at the top, matching the slices: 4500 lands at 134 + 1200 / 1500 *
            // 220 = 310.
            const double y = BarTop + (scale.High() - v) / range * BarHeight;
            svg.push_back(Line(BarLeft + BarWidth, y, BarLeft + BarWidth + 5, y));
            svg.push_back(Text(BarLeft + BarWidth + 8, y + 4, Decimal(v, DecimalsOf(step))));
        }
    }
    // What the marks mean.
    double y = BarTop + BarHeight + 34;
    const double x = BarLeft, textX = BarLeft + 26;
    svg.push_back(Rect(x, y - 10, 18, 14, "fill=\"url(#unheld)\" stroke=\"#808080\""));
    svg.push_back(Text(textX, y + 1, "nie in Marsnähe"));
    y += 24;
    svg.push_back(Rect(x, y - 10, 18, 14, "fill=\"" + scale.Colour(scale.Low()) + "\""));
    svg.push_back(HeldSymbol(x + 9, y - 3, 14));
    svg.push_back(Text(textX, y + 1, "vom Mars gehalten"));
    y += 24;
    svg.push_back(BestStartSymbol(x + 9, y - 3));
    svg.push_back(Text(textX, y + 1, "bester Start"));
    y += 24;
    svg.push_back(ExampleSymbol(x + 9, y - 3, 8));
    svg.push_back(Text(textX, y + 1, "Beispielmission"));
    y += 24;
    for (const auto& [style, name] :
         {std::pair{NearLine, "1 Mio. km vom Mars"}, std::pair{FarLine, "10 Mio. km vom Mars"},
          std::pair{FlightTimeLine, "Flugzeit in Tagen"}}) {
        // Uses the style constants shared through the header, so widths and dashes here follow any
        // change to them.
        svg.push_back(Line(x, y - 3, x + 18, y - 3, "stroke=\"#222\" " + std::string(style)));
        svg.push_back(Text(textX, y + 1, name));
        y += 24;
    }
}

}  // namespace flight
