/*
 * Turns a launch chart into pixels. DrawChartField works in two passes: TotalAt first gives each
 * pixel its total, which is sorted into a 500 m/s band, and then the pixels are coloured, hatched
 * or made part of a contour. The second pass compares neighbouring bands, so it needs the first
 * one finished. The field and the colour bar take their colours from a ChartScale, and must be
 * given the same one to match. The marks go onto a canvas afterwards and store nothing.
 */
#include "tramonta/view/chart_picture.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace tramonta {

namespace {

constexpr plat::Rgb Hatch{150, 150, 150};

// Stops of the scale, bright to dark, evenly spaced.
constexpr std::array<plat::Rgb, 5> Stops{plat::Rgb{253, 231, 37}, plat::Rgb{94, 201, 98},
                                         plat::Rgb{33, 145, 140}, plat::Rgb{59, 82, 139},
                                         plat::Rgb{68, 1, 84}};

// The weights add up to 1000, so the result stays within 0 to 255: the yellow stop gives 215, the
// violet one 30.
int Lightness(plat::Rgb c) {
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

// Lines on a light colour in black, on a dark one in white.
plat::Rgb LineOn(plat::Rgb c) {
    // The middle stop has lightness 110 exactly, so it still gets white lines.
    return Lightness(c) > 110 ? plat::Black : plat::White;
}

// Diagonal lines every 6 pixels on grey.
plat::Rgb Hatched(int x, int y) {
    return (x + y) % 6 == 0 ? plat::Black : Hatch;
}

}  // namespace

plat::Rgb ChartScale::ColorOf(double total) const {
    // Places the total on 0 to 4 along the five stops. With low at 5500, a total of 6750 gives
    // 0.25 * 4 = 1, the second stop. NaN would pass through the clamp, so callers must sort it out
    // first.
    const double u = std::clamp((total - low) / (High() - low), 0.0, 1.0) * (Stops.size() - 1);
    // Capped at 3 so that Stops[i + 1] exists at the very end, where f becomes 1.
    const auto i = std::min(std::size_t(u), Stops.size() - 2);
    const double f = u - double(i);
    auto mix = [f](std::uint8_t a, std::uint8_t b) {
        return std::uint8_t(std::lround(a + f * (b - a)));
    };
    const plat::Rgb a = Stops[i], b = Stops[i + 1];
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

double TotalAt(const LaunchChart& chart, const ChartFrame& frame, int x, int y) {
    const double u = (frame.JD(x) - chart.FirstJD()) / LaunchChart::DayStep;
    const double v = (frame.Days(y) - LaunchChart::FirstDays) / LaunchChart::DaysStep;
    // Held one short of the last column so that c + 1 is still a cell; a point on the last column
    // then gets fu = 1. Rows work the same way.
    const int c = std::clamp(int(u), 0, LaunchChart::Columns - 2);
    const int r = std::clamp(int(v), 0, LaunchChart::Rows - 2);
    const double fu = u - c, fv = v - r;
    const auto& a = chart.Cell(c, r);
    const auto& b = chart.Cell(c + 1, r);
    const auto& d = chart.Cell(c, r + 1);
    const auto& e = chart.Cell(c + 1, r + 1);
    // One missing corner is enough, even if its weight would be 0, so no value is made up beside a
    // gap.
    if (!a || !b || !d || !e) return std::numeric_limits<double>::quiet_NaN();
    const double low = double(a->Total()) + fu * double(b->Total() - a->Total());
    const double high = double(d->Total()) + fu * double(e->Total() - d->Total());
    return low + fv * (high - low);
}

void DrawChartField(plat::Bitmap& field, const LaunchChart& chart, const ChartScale& scale,
                    double firstJD, double lastJD) {
    const ChartFrame frame{field.Width(), field.Height(), firstJD, lastJD};
    const int w = field.Width(), h = field.Height();
    // The contour band of every pixel; -1 beyond the scale or without an arc.
    std::vector<double> totals(std::size_t(w) * h);
    std::vector<int> band(totals.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // NaN has to be caught before the division, as it is not >= High() and cannot be
            // converted to int. With low at 5500, a total of 6750 falls into band 2.
            const double t = TotalAt(chart, frame, x, y);
            totals[std::size_t(y) * w + x] = t;
            band[std::size_t(y) * w + x] =
                std::isnan(t) || t >= scale.High() ? -1 : int((t - scale.low) / scale.Contour);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            if (band[i] < 0) {
                field.Set(x, y, Hatched(x, y));
                continue;
            }
            // Looking only right and down keeps the line on one side of a border. The change to
            // hatching counts as a border too, and the x test stops the last pixel of a row from
            // being compared with the next row.
            const bool edge = (x + 1 < w && band[i + 1] != band[i]) ||
                              (y + 1 < h && band[i + std::size_t(w)] != band[i]);
            // A contour line keeps one colour along its whole length: that
            // for the middle of its band.
            field.Set(x, y,
                      edge ? LineOn(scale.ColorOf(scale.low + (band[i] + 0.5) * scale.Contour))
                           : scale.ColorOf(totals[i]));
        }
}

void DrawColorBar(plat::Bitmap& bar, const ChartScale& scale) {
    const int h = bar.Height();
    for (int y = 0; y < h; ++y) {
        // Taken at the pixel's middle, so t stays inside the scale and band runs from 0 to 9.
        const double t = scale.High() - (scale.High() - scale.low) * (y + 0.5) / h;
        // A bar 300 pixels tall gets lines at 30, 60 and so on to 270.
        const int step = int(std::lround(double(h) / ChartScale::Contours));
        const bool contour = y > 0 && y % step == 0;
        const int band = int((t - scale.low) / scale.Contour);
        const plat::Rgb line = LineOn(scale.ColorOf(scale.low + (band + 0.5) * scale.Contour));
        for (int x = 0; x < bar.Width(); ++x) bar.Set(x, y, contour ? line : scale.ColorOf(t));
    }
}

void DrawPlannedMark(plat::Canvas& canvas, int x, int y) {
    for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx) {
            // Distance counted in steps across plus steps down gives the diamond; steps 6 and 7
            // form its outline.
            const int d = std::abs(dx) + std::abs(dy);
            if (d <= 7) canvas.SetPixel(x + dx, y + dy, d >= 6 ? plat::Black : plat::White);
        }
}

void DrawMarker(plat::Canvas& canvas, int x, int y) {
    auto arm = [&](int fromX, int fromY, int toX, int toY, int width, plat::Rgb color) {
        canvas.penColor = color;
        canvas.penWidth = width;
        canvas.MoveTo(fromX, fromY);
        canvas.LineTo(toX, toY);
    };
    // White goes first and black over it, or the edges would be covered. Half the pen width
    // lengthens each arm, so the white also shows past the ends of the black.
    for (auto [width, color] : {std::pair{5, plat::White}, std::pair{3, plat::Black}}) {
        const int e = width / 2;
        arm(x - 13 - e, y, x - 4 + e, y, width, color);
        arm(x + 4 - e, y, x + 13 + e + 1, y, width, color);
        arm(x, y - 13 - e, x, y - 4 + e, width, color);
        arm(x, y + 4 - e, x, y + 13 + e + 1, width, color);
    }
    canvas.penWidth = 1;
}

}  // namespace tramonta
