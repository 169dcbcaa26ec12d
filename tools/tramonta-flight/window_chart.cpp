#include "tools/tramonta-flight/window_chart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/format.h"
#include "tools/tramonta-flight/chart_parts.h"
#include "tools/tramonta-flight/contour_lines.h"
#include "tools/tramonta-flight/svg_page.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/planner/plan_limits.h"
#include "tramonta/planner/planner_flights.h"

namespace flight {

using namespace tramonta;

namespace {

// The lines of least distance from Mars: 1 and 10 million km, as log10 of
// metres.
constexpr std::pair<double, const char*> DistanceLevels[] = {{9, NearLine}, {10, FarLine}};
// Flight times are drawn where the probe comes this near Mars: 30 million km,
// the nearest at which a grid flight is followed to its passage.
constexpr long double NearMars = FarFromMars;
// A flight reaches Mars within the outer distance line, 10 million km: one
// that passes farther out would need more than a kick at its closest
// approach, which cannot bring Mars nearer.
constexpr long double ReachesMars = 1e10L;
// A line shorter than this carries no label, a longer one one for every
// LabelSpacing of its length (px).
constexpr double MinLabelledLength = 90, LabelSpacing = 280;
// The room a line's label keeps clear around it of the other labels, px:
// labels of neighbouring lines never stack up.
constexpr double LineLabelGap = 18;

// The Kick 2 that would bind a probe Mars does not hold to the planet where
// it passes, in two-body terms: braking along its motion to the circular
// speed at its closest approach, or, where it passes nearer than
// MarsStayRadius, at that distance, the edge of a held stay, with the speed
// energy gives there, v² − 2GM/r + 2GM/R. Nearer than that the model
// itself has found no Kick 2 within the limit that holds the probe, and the
// distance would only make the cell look cheap; farther out it needs nearly
// all its speed relative to Mars. So the cost varies smoothly with the speed
// far from Mars over the grid, and a held flight, which brakes nearer Mars
// where the planet's pull helps, costs less.
long double NeededKick2(const GridPoint& g) {
    const long double r = g.closestMars;
    const long double at = std::max(r, MarsStayRadius);
    const long double v2 = g.speedAtMars * g.speedAtMars - 2 * GMMars / r + 2 * GMMars / at;
    return std::max(0.0L, std::sqrt(std::max(0.0L, v2)) - std::sqrt(GMMars / at));
}

// Whether a flight that Mars does not hold colours its cell: it reaches Mars,
// and passes no nearer than MarsPassRadius. A pass through the planet, or
// grazing it, is flown in steps too coarse for its speed there: that speed
// does not keep the energy of the approach (a pass 639 km from the centre
// at 9.8 km/s would have been bound to Mars), and would make the cell look
// cheap.
bool Colours(const GridPoint& g) {
    return PassedMars(g) && g.closestMars <= ReachesMars && g.closestMars >= MarsPassRadius;
}

// The grid as a table of its dates (i) and speeds (j). A cell's flights are
// its own and those aimed between the grid's speeds whose Kick 1 lies within
// it. Its cost is the least Kick 1 + Kick 2 of those Mars holds; without
// one, the least Kick 1 + NeededKick2 of those that colour it (Colours);
// nothing where none does.
struct Cells {
    std::vector<double> jds, speeds;
    std::vector<const GridPoint*> points;  // [i * speeds.size() + j]
    std::vector<std::vector<std::optional<double>>> cost;
    std::vector<std::vector<bool>> held;

    const GridPoint& At(std::size_t i, std::size_t j) const {
        return *points[i * speeds.size() + j];
    }
};

Cells CellsOf(const std::vector<GridPoint>& grid, const std::vector<const GridPoint*>& flights,
              const GridOptions& o) {
    Cells c;
    for (const GridPoint& g : grid) {
        if (c.jds.empty() || c.jds.back() != g.jd) c.jds.push_back(g.jd);
        if (c.jds.size() == 1) c.speeds.push_back(double(g.speed));
        c.points.push_back(&g);
    }
    c.cost.assign(c.jds.size(), std::vector<std::optional<double>>(c.speeds.size()));
    c.held.assign(c.jds.size(), std::vector<bool>(c.speeds.size()));
    const auto cellOf =
        [&](const GridPoint& g) -> std::optional<std::pair<std::size_t, std::size_t>> {
        const auto i =
            std::size_t(std::lower_bound(c.jds.begin(), c.jds.end(), g.jd) - c.jds.begin());
        const double j = std::nearbyint(double((g.speed - o.speedFrom) / o.speedStep));
        if (i >= c.jds.size() || j < 0 || j >= double(c.speeds.size())) return std::nullopt;
        return std::pair{i, std::size_t(j)};
    };
    for (const GridPoint* g : flights) {
        const auto at = cellOf(*g);
        if (!at || !g->kick2) continue;
        std::optional<double>& t = c.cost[at->first][at->second];
        t = std::min(t.value_or(HUGE_VAL), double(TotalKicks(*g)));
        c.held[at->first][at->second] = true;
    }
    for (const GridPoint* g : flights) {
        const auto at = cellOf(*g);
        if (!at || c.held[at->first][at->second] || !Colours(*g)) continue;
        std::optional<double>& t = c.cost[at->first][at->second];
        t = std::min(t.value_or(HUGE_VAL), double(g->speed + NeededKick2(*g)));
    }
    return c;
}

// The cells, those with a held flight dotted; labels keep off the dots
// where they can. The coloured cells' boxes go to `coloured`.
void DrawCells(const Cells& c, const Frame& f, const ColourScale& scale, const GridOptions& o,
               Labels& labels, std::vector<Box>& coloured, std::vector<std::string>& svg) {
    const double w = f.X(c.jds.front() + o.stepDays) - f.X(c.jds.front());
    const double h = f.Y(c.speeds.front()) - f.Y(c.speeds.front() + double(o.speedStep));
    std::vector<std::string> dots;
    svg.push_back("<g id=\"cells\">");
    for (std::size_t i = 0; i < c.jds.size(); ++i)
        for (std::size_t j = 0; j < c.speeds.size(); ++j) {
            const std::optional<double>& t = c.cost[i][j];
            const double x = f.X(c.jds[i]), y = f.Y(c.speeds[j]);
            const double left = x - w / 2, top = y - h / 2;
            // A hair wider than the cell, so no seam shows between cells.
            svg.push_back("<rect x=\"" + Num(left) + "\" y=\"" + Num(top) + "\" width=\"" +
                          Num(w + 0.4) + "\" height=\"" + Num(h + 0.4) + "\" fill=\"" +
                          (t ? scale.Colour(*t) : "url(#unheld)") + "\"/>");
            if (t) coloured.push_back(Box{left, top, left + w, top + h});
            if (!c.held[i][j]) continue;
            dots.push_back(HeldSymbol(x, y, std::min(w, h)));
            labels.Reserve(Box{x - 4, y - 4, x + 4, y + 4});
        }
    svg.push_back("</g>");
    svg.push_back("<g id=\"held\">");
    svg.insert(svg.end(), dots.begin(), dots.end());
    svg.push_back("</g>");
}

// A field to draw lines of equal value through: its values at the grid's
// points, and where it may be drawn.
struct Field {
    std::vector<std::vector<double>> values;
    std::function<bool(std::size_t, std::size_t)> usable;
};

// The lines of one value, drawn white under dark so they show on every
// colour, with a label every so often along them.
void DrawLines(const Frame& f, const Cells& c, const Field& field, double level,
               const std::string& label, const char* style, Labels& labels,
               std::vector<std::string>& svg, std::vector<std::string>& labelSvg) {
    const std::vector<Segment> segments =
        ContourSegments(c.jds, c.speeds, field.values, level, field.usable);
    if (segments.empty()) return;
    std::string path;
    for (const Segment& s : segments)
        path += "M" + Num(f.X(s.a.x)) + "," + Num(f.Y(s.a.y)) + "L" + Num(f.X(s.b.x)) + "," +
                Num(f.Y(s.b.y));
    svg.push_back("<path d=\"" + path + "\" fill=\"none\" stroke=\"white\" stroke-width=\"3.8\"/>");
    svg.push_back("<path d=\"" + path + "\" fill=\"none\" stroke=\"#222\" " + style + "/>");
    // A label on each line long enough to carry one, at the middle of its
    // longest pieces, one more for every LabelSpacing of its length.
    for (std::vector<Segment> line : ConnectedLines(segments)) {
        const auto length = [&](const Segment& s) {
            return std::hypot(f.X(s.b.x) - f.X(s.a.x), f.Y(s.b.y) - f.Y(s.a.y));
        };
        double total = 0;
        for (const Segment& s : line) total += length(s);
        if (total < MinLabelledLength) continue;
        std::sort(line.begin(), line.end(),
                  [&](const Segment& a, const Segment& b) { return length(a) > length(b); });
        std::vector<Point> placed;
        for (const Segment& s : line) {
            if (double(placed.size()) > total / LabelSpacing) break;
            const Point m{f.X((s.a.x + s.b.x) / 2), f.Y((s.a.y + s.b.y) / 2)};
            const bool apart = std::all_of(placed.begin(), placed.end(), [&](const Point& p) {
                return std::hypot(p.x - m.x, p.y - m.y) > LabelSpacing;
            });
            if (apart &&
                labels.Add({label}, 10, {{m.x, m.y + 4, "middle"}}, labelSvg, false, LineLabelGap))
                placed.push_back(m);
        }
    }
}

// Lines of least distance from Mars where the passages vary smoothly, and
// of the flight time to the passage where the probe also comes near Mars.
void DrawContours(const Frame& f, const Cells& c, Labels& labels, std::vector<std::string>& svg,
                  std::vector<std::string>& labelSvg) {
    const auto smooth = [&](std::size_t i, std::size_t j) {
        return SamePassage(c.At(i, j), c.At(i + 1, j)) && SamePassage(c.At(i, j), c.At(i, j + 1)) &&
               SamePassage(c.At(i + 1, j + 1), c.At(i + 1, j)) &&
               SamePassage(c.At(i + 1, j + 1), c.At(i, j + 1));
    };
    const auto near = [&](std::size_t i, std::size_t j) {
        for (const std::size_t a : {i, i + 1})
            for (const std::size_t b : {j, j + 1})
                if (c.At(a, b).closestMars > NearMars) return false;
        return smooth(i, j);
    };
    const std::vector<std::vector<double>> table(c.jds.size(),
                                                 std::vector<double>(c.speeds.size()));
    Field distance{table, smooth}, days{table, near};
    double fewest = HUGE_VAL, most = 0;
    for (std::size_t i = 0; i < c.jds.size(); ++i)
        for (std::size_t j = 0; j < c.speeds.size(); ++j) {
            const GridPoint& g = c.At(i, j);
            distance.values[i][j] = double(std::log10(std::max(1.0L, g.closestMars)));
            days.values[i][j] = g.daysToClosest;
            if (!PassedMars(g) || g.closestMars > NearMars) continue;
            fewest = std::min(fewest, g.daysToClosest);
            most = std::max(most, g.daysToClosest);
        }
    for (const auto& [level, style] : DistanceLevels)
        DrawLines(f, c, distance, level, Decimal(std::pow(10, level - 9), 0) + " Mio. km", style,
                  labels, svg, labelSvg);
    if (!(most > fewest)) return;
    const double step = NiceStep(most - fewest, 6);
    for (double level = std::ceil(fewest / step) * step; level <= most; level += step)
        DrawLines(f, c, days, level, Decimal(level, 0) + " Tage", FlightTimeLine, labels, svg,
                  labelSvg);
}

// A start marked on the plot: its symbol, and its label with the places to
// try for it.
struct Mark {
    double x, y;
    std::string symbol;
    std::vector<std::string> lines;
    std::vector<Labels::Place> places;
};

std::vector<Mark> BestStartMarks(const std::vector<BestStart>& best, const Frame& f) {
    std::vector<Mark> marks;
    for (const BestStart& b : best) {
        const double x = f.X(b.jd), y = f.Y(std::clamp(double(b.kick1), f.lowSpeed, f.highSpeed));
        marks.push_back(
            Mark{.x = x,
                 .y = y,
                 .symbol = BestStartSymbol(x, y),
                 .lines = {"Bester Start " + JDToDateText(b.jd),
                           "Kick 1 " + Decimal(double(b.kick1), 1) + " m/s, Kick 2 " +
                               Decimal(double(b.kick2), 0) + " m/s",
                           "zusammen " + Decimal(double(b.kick1 + std::fabs(b.kick2)), 1) + " m/s"},
                 .places = {{x + 16, y - 16, "start"},
                            {x + 16, y + 22, "start"},
                            {x - 16, y - 16, "end"},
                            {x - 16, y + 22, "end"},
                            {x, y - 44, "middle"},
                            {x, y + 30, "middle"}}});
    }
    return marks;
}

std::vector<Mark> ExampleMarks(const Frame& f) {
    std::vector<Mark> marks;
    for (std::size_t n = 0; n < ExampleMissions.size(); ++n) {
        const MissionPlan& p = ExampleMissions[n].plan;
        const CalendarDay d = StartDateOf(p.startDate);
        const double jd = DateToJD(d.day, d.month, d.year);
        const double speed = double(plat::StrToFloat(p.kick1Speed));
        if (!f.Shows(jd, speed)) continue;
        const double x = f.X(jd), y = f.Y(speed);
        marks.push_back(Mark{.x = x,
                             .y = y,
                             .symbol = ExampleSymbol(x, y, 10),
                             .lines = {"Beispiel " + std::to_string(n + 1)},
                             .places = {{x, y - 15, "middle"},
                                        {x, y + 24, "middle"},
                                        {x + 15, y + 4, "start"},
                                        {x - 15, y + 4, "end"}}});
    }
    return marks;
}

// The symbols first, so that no label covers one, then the labels in turn,
// each at the first of its places that covers no coloured cell, where one is
// clear: a mark's label would hide the cheap cells around it.
void DrawMarks(const std::vector<Mark>& marks, const std::vector<Box>& coloured, Labels& labels,
               std::vector<std::string>& svg, std::vector<std::string>& labelSvg) {
    for (const Mark& m : marks) {
        svg.push_back(m.symbol);
        labels.Reserve(Box{m.x - 12, m.y - 12, m.x + 12, m.y + 12});
    }
    for (const Mark& m : marks) {
        std::vector<Labels::Place> places = m.places;
        std::stable_partition(places.begin(), places.end(), [&](const Labels::Place& p) {
            const Box box = Labels::BoxAt(m.lines, 11, p);
            return std::none_of(coloured.begin(), coloured.end(),
                                [&](const Box& cell) { return cell.Overlaps(box); });
        });
        labels.Add(m.lines, 11, places, labelSvg, true);
    }
}

}  // namespace

std::vector<std::string> WindowChart(const std::vector<GridPoint>& grid,
                                     const std::vector<GridPoint>& aimed,
                                     const std::vector<BestStart>& best, const GridOptions& o) {
    std::vector<const GridPoint*> flights;
    for (const auto* some : {&grid, &aimed})
        for (const GridPoint& g : *some) flights.push_back(&g);
    const Cells cells = CellsOf(grid, flights, o);
    const Frame f{cells.jds.front() - o.stepDays / 2.0, cells.jds.back() + o.stepDays / 2.0,
                  cells.speeds.front() - double(o.speedStep) / 2,
                  cells.speeds.back() + double(o.speedStep) / 2};
    std::vector<double> costs;
    for (const auto& column : cells.cost)
        for (const std::optional<double>& t : column)
            if (t) costs.push_back(*t);
    const ColourScale scale(costs);

    const std::string title =
        "Startfenster zum Mars vom " + JDToDateText(o.fromJD) + " bis " + JDToDateText(o.toJD);
    std::vector<std::string> svg = PageStart(title);
    svg.push_back("<g clip-path=\"url(#plot)\">");
    Labels labels(PlotBox());
    std::vector<Box> coloured;
    DrawCells(cells, f, scale, o, labels, coloured, svg);
    std::vector<std::string> labelSvg;
    std::vector<std::string> markers;
    std::vector<Mark> marks = BestStartMarks(best, f);
    for (Mark& m : ExampleMarks(f)) marks.push_back(std::move(m));
    DrawMarks(marks, coloured, labels, markers, labelSvg);
    DrawContours(f, cells, labels, svg, labelSvg);
    svg.insert(svg.end(), markers.begin(), markers.end());
    svg.insert(svg.end(), labelSvg.begin(), labelSvg.end());
    svg.push_back("</g>");
    DrawAxes(f, svg);
    DrawHeading(
        title,
        {"Farbe: Kick 1 + Kick 2 in m/s (dunkel: wenig); Kick 2 bremst die Sonde am marsnächsten "
         "Punkt, damit der Mars sie hält",
         "Zelle mit Punkt: der Mars hält einen ihrer Flüge; sonst Kick 2, der die Sonde im "
         "Vorbeiflug an den Mars bindet (Kreisbahn dort, mindestens 0,3 Mio. km weit)",
         "Schraffiert: nie näher als 10 Mio. km am Mars, oder nur durch ihn hindurch. Stern: der "
         "günstigste Tag, für den der Planer eine ganze Mission findet"},
        svg);
    DrawColourBar(scale, svg);
    svg.push_back("</svg>");
    return svg;
}

}  // namespace flight
