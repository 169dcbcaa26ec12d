#pragma once
// The launch-window chart as a picture: each pixel's start date and flight
// time, its total speed change coloured from bright (cheap) to dark (dear),
// contour lines every 500 m/s so that it reads in black and white too, and
// hatching where the scale ends or no arc exists. The marks on top: the
// window's planned mission and the marker the mouse and keys move.
#include <cmath>

#include "platform/raster.h"
#include "tramonta/planner/launch_chart.h"

namespace tramonta {

// Where start dates and flight times lie on a field of a given size.
struct ChartFrame {
    int width, height;
    double firstJD, lastJD;
    double X(double jd) const { return (jd - firstJD) / (lastJD - firstJD) * (width - 1); }
    double Y(double days) const {
        return (height - 1) - (days - LaunchChart::FirstDays) /
                                  (LaunchChart::LastDays() - LaunchChart::FirstDays) * (height - 1);
    }
    double JD(double x) const { return firstJD + x / (width - 1) * (lastJD - firstJD); }
    double Days(double y) const {
        return LaunchChart::FirstDays + ((height - 1) - y) / (height - 1) *
                                            (LaunchChart::LastDays() - LaunchChart::FirstDays);
    }
};

// The colour scale: from the chart's cheapest total, rounded down to a
// contour, over ten contours (from 0 for a chart without an arc).
struct ChartScale {
    static constexpr double Contour = 500;
    static constexpr int Contours = 10;
    double low;
    double High() const { return low + Contours * Contour; }
    static ChartScale Of(const LaunchChart& chart) {
        const QuickTransfer* cheapest = chart.Cheapest();
        return {cheapest ? std::floor(double(cheapest->Total()) / Contour) * Contour : 0};
    }
    // Bright yellow at the low end to dark violet at the high end; the
    // lightness falls all the way, so grey prints keep the order.
    plat::Rgb ColorOf(double total) const;
};

// The total speed change at a point of the field, between the cells; NaN
// where a neighbouring cell has no arc.
double TotalAt(const LaunchChart& chart, const ChartFrame& frame, int x, int y);

// The field, coloured, with contour lines and hatching.
void DrawChartField(plat::Bitmap& field, const LaunchChart& chart, const ChartScale& scale,
                    double firstJD, double lastJD);

// The colour bar beside it, the high end at the top, with the contours.
void DrawColorBar(plat::Bitmap& bar, const ChartScale& scale);

// The planned mission: a white diamond outlined in black.
void DrawPlannedMark(plat::Canvas& canvas, int x, int y);
// The marker: a cross in black with white edges, with a gap at its centre.
void DrawMarker(plat::Canvas& canvas, int x, int y);

}  // namespace tramonta
