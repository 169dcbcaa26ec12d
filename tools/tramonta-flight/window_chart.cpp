#include "tools/tramonta-flight/window_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/format.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/example_missions.h"

namespace flight {

using namespace tramonta;

namespace {

constexpr double Left = 70, Top = 30, Width = 800, Height = 440;
// Colours span closest approaches from 10^6 m to 10^11 m.
constexpr double LogNear = 6, LogFar = 11;
constexpr double ContourLevels[] = {7, 8, 9, 10};  // 10,000 km to 10 million km

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Near is dark blue, far pale yellow.
std::string Colour(double logDistance) {
    const double t = std::clamp((logDistance - LogNear) / (LogFar - LogNear), 0.0, 1.0);
    const int r = int(20 + 235 * t), g = int(30 + 210 * t), b = int(120 + 60 * (1 - t));
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

struct Frame {
    double firstJD, lastJD, lowSpeed, highSpeed;
    double X(double jd) const {
        return Left + (lastJD > firstJD ? (jd - firstJD) / (lastJD - firstJD) : 0.5) * Width;
    }
    double Y(double speed) const {
        return Top + Height -
               (highSpeed > lowSpeed ? (speed - lowSpeed) / (highSpeed - lowSpeed) : 0.5) * Height;
    }
};

// Contour lines by marching squares over the grid of log distances.
void Contours(const std::vector<std::vector<double>>& logs, const std::vector<double>& jds,
              const std::vector<double>& speeds, const Frame& f, std::vector<std::string>& svg) {
    for (const double level : ContourLevels) {
        std::string path;
        for (std::size_t i = 0; i + 1 < jds.size(); ++i)
            for (std::size_t j = 0; j + 1 < speeds.size(); ++j) {
                // Corners counter-clockwise from lower left, and where the
                // level crosses each edge.
                const double v[4] = {logs[i][j], logs[i + 1][j], logs[i + 1][j + 1],
                                     logs[i][j + 1]};
                const double x[4] = {jds[i], jds[i + 1], jds[i + 1], jds[i]};
                const double y[4] = {speeds[j], speeds[j], speeds[j + 1], speeds[j + 1]};
                std::vector<std::pair<double, double>> cuts;
                for (int e = 0; e < 4; ++e) {
                    const int n = (e + 1) % 4;
                    if ((v[e] < level) == (v[n] < level)) continue;
                    const double t = (level - v[e]) / (v[n] - v[e]);
                    cuts.emplace_back(x[e] + t * (x[n] - x[e]), y[e] + t * (y[n] - y[e]));
                }
                for (std::size_t c = 0; c + 1 < cuts.size(); c += 2)
                    path += "M" + Num(f.X(cuts[c].first)) + "," + Num(f.Y(cuts[c].second)) + "L" +
                            Num(f.X(cuts[c + 1].first)) + "," + Num(f.Y(cuts[c + 1].second));
            }
        if (!path.empty())
            svg.push_back("<path d=\"" + path +
                          "\" fill=\"none\" stroke=\"white\" stroke-width=\"1\"/>");
    }
}

}  // namespace

std::vector<std::string> WindowChart(const std::vector<GridPoint>& grid) {
    std::vector<double> jds, speeds;
    for (const GridPoint& g : grid) {
        if (jds.empty() || jds.back() != g.jd) jds.push_back(g.jd);
        if (jds.size() == 1) speeds.push_back(double(g.speed));
    }
    const Frame f{jds.front(), jds.back(), speeds.front(), speeds.back()};
    std::vector<std::vector<double>> logs(jds.size(), std::vector<double>(speeds.size()));
    for (std::size_t k = 0; k < grid.size(); ++k)
        logs[k / speeds.size()][k % speeds.size()] =
            double(std::log10(std::max(1.0L, grid[k].closestMars)));

    std::vector<std::string> svg{
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"520\" "
        "font-family=\"sans-serif\" font-size=\"11\">",
        "<title>Startfenster zum Mars: kleinster Abstand nach Kick 1</title>",
        "<rect width=\"900\" height=\"520\" fill=\"white\"/>"};
    // Cells centred on their grid points.
    const double cellW = jds.size() > 1 ? Width / double(jds.size() - 1) : Width;
    const double cellH = speeds.size() > 1 ? Height / double(speeds.size() - 1) : Height;
    svg.push_back("<defs><clipPath id=\"plot\"><rect x=\"" + Num(Left) + "\" y=\"" + Num(Top) +
                  "\" width=\"" + Num(Width) + "\" height=\"" + Num(Height) +
                  "\"/></clipPath></defs>");
    svg.push_back("<g clip-path=\"url(#plot)\">");
    for (std::size_t i = 0; i < jds.size(); ++i)
        for (std::size_t j = 0; j < speeds.size(); ++j)
            svg.push_back("<rect x=\"" + Num(f.X(jds[i]) - cellW / 2) + "\" y=\"" +
                          Num(f.Y(speeds[j]) - cellH / 2) + "\" width=\"" + Num(cellW + 0.5) +
                          "\" height=\"" + Num(cellH + 0.5) + "\" fill=\"" + Colour(logs[i][j]) +
                          "\"/>");
    Contours(logs, jds, speeds, f, svg);
    svg.push_back("</g>");

    // Axes: a date under each of a few columns, the speeds at the side.
    const std::size_t every = std::max<std::size_t>(1, jds.size() / 8);
    for (std::size_t i = 0; i < jds.size(); i += every) {
        const CalendarDay d = JDToDate(jds[i]);
        svg.push_back("<text x=\"" + Num(f.X(jds[i])) + "\" y=\"" + Num(Top + Height + 16) +
                      "\" text-anchor=\"middle\">" + StartDateText(d.day, d.month, d.year) +
                      "</text>");
    }
    const std::size_t everySpeed = std::max<std::size_t>(1, speeds.size() / 8);
    for (std::size_t j = 0; j < speeds.size(); j += everySpeed)
        svg.push_back("<text x=\"" + Num(Left - 6) + "\" y=\"" + Num(f.Y(speeds[j]) + 4) +
                      "\" text-anchor=\"end\">" + Num(speeds[j]) + "</text>");
    svg.push_back("<text x=\"" + Num(Left + Width / 2) + "\" y=\"" + Num(Top + Height + 36) +
                  "\" text-anchor=\"middle\">Startdatum</text>");
    svg.push_back("<text x=\"14\" y=\"" + Num(Top + Height / 2) + "\" transform=\"rotate(-90 14 " +
                  Num(Top + Height / 2) + ")\" text-anchor=\"middle\">Kick 1 (m/s)</text>");
    svg.push_back("<text x=\"" + Num(Left) + "\" y=\"" + Num(Top - 10) +
                  "\">Kleinster Abstand zum Mars: dunkel nah, hell fern; Linien bei 10 000, "
                  "100 000, 1 Mio. und 10 Mio. km</text>");

    // The example missions that start inside the chart.
    for (std::size_t n = 0; n < ExampleMissions.size(); ++n) {
        const MissionPlan& p = ExampleMissions[n].plan;
        const CalendarDay d = StartDateOf(p.startDate);
        const double jd = DateToJD(d.day, d.month, d.year);
        const double speed = double(plat::StrToFloat(p.kick1Speed));
        if (jd < f.firstJD || jd > f.lastJD || speed < f.lowSpeed || speed > f.highSpeed) continue;
        const std::string x = Num(f.X(jd)), y = Num(f.Y(speed));
        svg.push_back("<circle cx=\"" + x + "\" cy=\"" + y +
                      "\" r=\"5\" fill=\"none\" stroke=\"red\" stroke-width=\"2\"/>");
        svg.push_back("<text x=\"" + x + "\" y=\"" + Num(f.Y(speed) - 8) +
                      "\" fill=\"red\" text-anchor=\"middle\">Beispiel " + std::to_string(n + 1) +
                      "</text>");
    }
    svg.push_back("</svg>");
    return svg;
}

}  // namespace flight
