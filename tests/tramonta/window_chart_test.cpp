// The launch-window chart drawn from a small grid of made-up flights: what
// it shows, and in which colours; the grid's CSV mark of a flight through
// Mars, and what a run says of its time.
#include "tools/tramonta-flight/window_chart.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tools/tramonta-flight/chart_parts.h"
#include "tools/tramonta-flight/duration_text.h"
#include "tools/tramonta-flight/grid_size.h"
#include "tools/tramonta-flight/mars_aim.h"
#include "tools/tramonta-flight/svg_page.h"
#include "tramonta/model/calendar.h"

namespace {

using flight::GridOptions;
using flight::GridPoint;

// Three start dates a month apart across April to June 2003, each with Kick 1
// speeds 0.5 m/s apart around example 2's 3557 m/s. The flights pass Mars
// some 1.5 to 2 million km out at 2.7 km/s, but the first two of the first
// date: one never comes within 30 million km, the next passes 20 million km
// out, and one of the last date passes 4,000 km out, as fast as the Sun's
// pull and Mars's together make a 2.7 km/s approach there. Mars holds the
// probes of two cells; the one that passes Mars at 10,000 km arrives at
// 10 km/s and cannot be held. The planner's best start is the cheap held
// flight's day.
struct Fixture {
    GridOptions options;
    std::vector<GridPoint> grid, aimed;
    std::vector<flight::BestStart> best;
    std::size_t neverNear, far, fastFlyby, grazing, cheap, dear;  // cells, date by date
};

Fixture Grid() {
    Fixture f;
    f.options.fromJD = tramonta::DateToJD(9, 4, 2003);
    f.options.toJD = tramonta::DateToJD(8, 6, 2003);
    f.options.stepDays = 30;
    f.options.speedFrom = 3556;
    f.options.speedTo = 3557.5L;
    f.options.speedStep = 0.5L;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            f.grid.push_back(GridPoint{.jd = f.options.fromJD + 30 * i,
                                       .speed = 3556 + 0.5L * j,
                                       .closestMars = 2e9L - 1e8L * (i + j),
                                       .signedMars = 2e9L,
                                       .daysToClosest = 240.0 - 5 * i - 2 * j,
                                       .speedAtMars = 2700});
    f.neverNear = 0;
    f.grid[f.neverNear].staysFar = true;
    f.far = 1;
    f.grid[f.far].closestMars = 2e10L;
    f.fastFlyby = 1 * 4 + 2;
    f.grid[f.fastFlyby].closestMars = 1e7L;
    f.grid[f.fastFlyby].speedAtMars = 10300;
    f.grazing = 2 * 4 + 1;
    f.grid[f.grazing].closestMars = 4e6L;
    f.grid[f.grazing].speedAtMars = 5358.6L;
    f.cheap = 1 * 4 + 0;
    f.grid[f.cheap].kick2 = 640;
    // A flight aimed at Mars between two grid speeds, in the cell above.
    f.dear = 2 * 4 + 3;
    f.aimed.push_back(GridPoint{.jd = f.options.toJD,
                                .speed = 3557.4L,
                                .closestMars = 1.5e7L,
                                .signedMars = -1.5e7L,
                                .daysToClosest = 225,
                                .speedAtMars = 3400,
                                .kick2 = -1602});
    f.best.push_back(flight::BestStart{.jd = f.grid[f.cheap].jd, .kick1 = 3556, .kick2 = 640});
    return f;
}

// The fills of the cells in grid order, the held cells' dots, the texts,
// the filled paths and the lines, the cells' and the labels' boxes with the
// first line of each.
struct Drawn {
    std::vector<std::string> cellFills, texts;
    std::vector<flight::Box> cellBoxes;
    std::size_t dots = 0;
    std::vector<std::string> filledPaths, linePaths;
    std::vector<flight::Box> labelBoxes;
    std::vector<std::string> labelTexts;
};

Drawn Read(const std::vector<std::string>& svg) {
    std::string whole;
    for (const std::string& line : svg) whole += line + "\n";
    QXmlStreamReader xml(QByteArray::fromStdString(whole));
    Drawn d;
    std::string group;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        const auto attribute = [&](const char* name) {
            return xml.attributes().value(name).toString().toStdString();
        };
        const auto box = [&] {
            const double x = std::stod(attribute("x")), y = std::stod(attribute("y"));
            return flight::Box{x, y, x + std::stod(attribute("width")),
                               y + std::stod(attribute("height"))};
        };
        if (token == QXmlStreamReader::StartElement && xml.name() == u"g")
            group = attribute("id");
        else if (token == QXmlStreamReader::EndElement && xml.name() == u"g")
            group.clear();
        else if (token == QXmlStreamReader::StartElement && group == "cells" &&
                 xml.name() == u"rect") {
            d.cellFills.push_back(attribute("fill"));
            d.cellBoxes.push_back(box());
        } else if (token == QXmlStreamReader::StartElement && group == "held" &&
                   xml.name() == u"circle")
            ++d.dots;
        else if (token == QXmlStreamReader::StartElement && xml.name() == u"rect" &&
                 attribute("fill-opacity") == "0.85") {
            d.labelBoxes.push_back(box());
            d.labelTexts.emplace_back();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == u"path")
            (attribute("fill") == "none" ? d.linePaths : d.filledPaths).push_back(attribute("d"));
        else if (token == QXmlStreamReader::StartElement && xml.name() == u"text") {
            d.texts.push_back(xml.readElementText().toStdString());
            if (!d.labelTexts.empty() && d.labelTexts.back().empty())
                d.labelTexts.back() = d.texts.back();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return d;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Lightness of a colour #rrggbb, as black-and-white printing shows it.
double Lightness(const std::string& colour) {
    const long rgb = std::stol(colour.substr(1), nullptr, 16);
    return 0.299 * double(rgb >> 16) + 0.587 * double((rgb >> 8) & 255) + 0.114 * double(rgb & 255);
}

// Every flight that comes within 10 million km of Mars is coloured, the two
// that do not hatched. The held cells are dotted; the cheap held one is the
// darkest cell, the fast flyby the lightest. The others by the Kick 2 that
// would bind them to Mars where they pass, or at the edge of a held stay if
// nearer: the grazing flight, which Mars does not hold, as fast far from
// Mars as its neighbours, is coloured about as they are, not darker for
// passing near; the dear held flight, dearer than the cheap one, is darker
// all the same than all of them, as a flight aimed at Mars brakes where its
// pull helps.
TEST(WindowChart, CellsNearMarsInColourByCostTheOthersHatched) {
    const Fixture f = Grid();
    const Drawn d = Read(flight::WindowChart(f.grid, f.aimed, f.best, f.options));
    ASSERT_EQ(d.cellFills.size(), f.grid.size());
    for (std::size_t k = 0; k < f.grid.size(); ++k) {
        SCOPED_TRACE(k);
        if (k == f.neverNear || k == f.far) {
            EXPECT_EQ(d.cellFills[k], "url(#unheld)");
            continue;
        }
        ASSERT_EQ(d.cellFills[k].front(), '#');
        if (k != f.cheap) {
            EXPECT_LT(Lightness(d.cellFills[f.cheap]), Lightness(d.cellFills[k]));
        }
        if (k != f.fastFlyby) {
            EXPECT_GT(Lightness(d.cellFills[f.fastFlyby]), Lightness(d.cellFills[k]));
        }
    }
    for (const std::size_t k : {f.grazing - 1, f.grazing + 1, f.grazing - 4})
        EXPECT_NEAR(Lightness(d.cellFills[f.grazing]), Lightness(d.cellFills[k]), 8) << k;
    for (const std::size_t k : {f.grazing, f.grazing - 1, f.dear - 1, f.dear - 4})
        EXPECT_LT(Lightness(d.cellFills[f.dear]) + 8, Lightness(d.cellFills[k])) << k;
    EXPECT_EQ(d.dots, 2u);
}

// A cell whose own flight passes too far from Mars is coloured all the same
// by a flight aimed within it that reaches Mars, though Mars does not hold
// it; one aimed that passes as far, or through the planet, leaves it
// hatched.
TEST(WindowChart, AnAimedFlightThatReachesMarsColoursItsCell) {
    for (const long double closest : {5e8L, 3.6e6L, 2e10L, 3.5e6L}) {
        SCOPED_TRACE(double(closest));
        Fixture f = Grid();
        f.aimed.push_back(GridPoint{.jd = f.grid[f.far].jd,
                                    .speed = 3556.6L,
                                    .closestMars = closest,
                                    .signedMars = closest,
                                    .daysToClosest = 238,
                                    .speedAtMars = 2700});
        const Drawn d = Read(flight::WindowChart(f.grid, f.aimed, f.best, f.options));
        EXPECT_EQ(d.cellFills.at(f.far).front() == '#', closest < 1e10L && closest > 3.59e6L);
    }
}

// The best start is a filled five-pointed star, in the plot and in the
// legend: no line of the plot is filled, and none could draw its inward
// corners, not even the small ring of the 1 million km line around the
// single flight that passes that near.
TEST(WindowChart, BestStartIsAStarNoLineCanDraw) {
    const Fixture f = Grid();
    const Drawn d = Read(flight::WindowChart(f.grid, f.aimed, f.best, f.options));
    ASSERT_FALSE(d.linePaths.empty());
    ASSERT_EQ(d.filledPaths.size(), 2u);
    for (const std::string& path : d.filledPaths) {
        SCOPED_TRACE(path);
        std::vector<std::pair<double, double>> corners;
        const std::regex point("(-?[0-9.]+),(-?[0-9.]+)");
        for (auto m = std::sregex_iterator(path.begin(), path.end(), point);
             m != std::sregex_iterator(); ++m)
            corners.emplace_back(std::stod((*m)[1]), std::stod((*m)[2]));
        ASSERT_EQ(corners.size(), 10u);
        double cx = 0, cy = 0;
        for (const auto& [x, y] : corners) {
            cx += x / 10;
            cy += y / 10;
        }
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const double r = std::hypot(corners[k].first - cx, corners[k].second - cy);
            EXPECT_NEAR(r, k % 2 == 0 ? 10 : 4, 0.2) << k;
        }
    }
}

// Title with the dates, the colour bar's name and unit, speeds with the
// decimal comma, German month names, the labels of the lines around the fast
// flyby and of the flight times, the best start with its Kick 1, the example
// that starts inside; no number written with a decimal point.
TEST(WindowChart, TextsATeacherReads) {
    const Fixture f = Grid();
    const Drawn d = Read(flight::WindowChart(f.grid, f.aimed, f.best, f.options));
    for (const char* text :
         {"Startfenster zum Mars vom 09.04.2003 bis 08.06.2003", "Kick 1 + Kick 2", "in m/s",
          "3556,5", "3557,5", "14.04.", "April 2003", "Mai 2003", "Juni 2003", "Kick 1 (m/s)",
          "Startdatum", "1 Mio. km", "230 Tage", "Bester Start 09.05.2003",
          "Kick 1 3556,0 m/s, Kick 2 640 m/s", "zusammen 4196,0 m/s", "Beispiel 2",
          "nie in Marsnähe", "vom Mars gehalten"})
        EXPECT_TRUE(Has(d.texts, text)) << text;
    // A number with a decimal point, not a date.
    const std::regex pointNumber("(^|[^0-9.])[0-9]+\\.[0-9]+($|[^0-9.])");
    for (const std::string& text : d.texts)
        EXPECT_FALSE(std::regex_search(text, pointNumber)) << text;
}

// The date axis by the span it shows: months with the years for a long
// one; for one shorter than a quarter year day ticks, named on Mondays for
// six weeks and every day for a few, with the month and year under them.
TEST(WindowChart, DateTicksForLongAndShortSpans) {
    using tramonta::DateToJD;
    const struct {
        const char* span;
        double first, last;
        std::vector<std::string> shown, notShown;
    } cases[] = {
        {"26 Monate",
         DateToJD(1, 1, 2030) - 2.5,
         DateToJD(1, 3, 2032) + 2.5,
         {"Jan", "Jul", "2031", "2032"},
         {"01.01."}},
        {"sechs Wochen",
         DateToJD(1, 11, 2011) - 0.5,
         DateToJD(12, 12, 2011) + 0.5,
         {"07.11.", "14.11.", "05.12.", "12.12.", "November 2011", "Dezember 2011"},
         {"Nov", "08.11."}},
        {"ein Tag",
         DateToJD(9, 6, 2003) - 2.5,
         DateToJD(9, 6, 2003) + 2.5,
         {"07.06.", "09.06.", "11.06.", "Juni 2003"},
         {"Jun"}},
        {"ein Tag, --step 1",
         DateToJD(9, 6, 2003) - 0.5,
         DateToJD(9, 6, 2003) + 0.5,
         {"09.06.", "Juni 2003"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        std::vector<std::string> svg{"<svg xmlns=\"http://www.w3.org/2000/svg\">"};
        flight::DrawAxes(flight::Frame{c.first, c.last, 3500, 3600}, svg);
        svg.push_back("</svg>");
        const Drawn d = Read(svg);
        for (const std::string& text : c.shown) EXPECT_TRUE(Has(d.texts, text)) << text;
        for (const std::string& text : c.notShown) EXPECT_FALSE(Has(d.texts, text)) << text;
    }
}

// What the search for the best starts says, in German: how long, from the
// first day's time, a day for each window, half the rest of the first
// window's days more when its first found no mission, and up to all days
// offered (no more than eight a window); and a
// window without a mission, its days counted in the singular for one.
TEST(WindowChart, BestStartSearchTellsItsTimeAndFailures) {
    const double nov = tramonta::DateToJD(14, 11, 2011);
    const struct {
        std::vector<std::vector<double>> windows;
        double daySeconds;
        bool firstFound;
        const char* said;
    } cases[] = {
        {{{nov, nov + 1, nov + 2}}, 20, false, "des Startfensters, etwa 40 s, bis zu etwa 60 s"},
        {{std::vector<double>(12, nov), {nov + 800}},
         15,
         true,
         "von 2 Startfenstern, etwa 30 s, bis zu etwa 2 Minuten"},
        {{std::vector<double>(12, nov), {nov + 800}},
         10,
         false,
         "von 2 Startfenstern, etwa 55 s, bis zu etwa 90 s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flight::PlanningLine(c.windows, c.daySeconds, c.firstFound),
                  std::string("tramonta-flight: der Planer sucht den besten Start ") + c.said +
                      ", wenn er an den günstigsten Tagen keine Mission findet");
    EXPECT_EQ(flight::NoBestStartLine(1, nov),
              "tramonta-flight: der Planer findet am günstigsten Starttag des Fensters ab "
              "14.11.2011 keine Mission; kein bester Start markiert");
    EXPECT_EQ(flight::NoBestStartLine(3, nov),
              "tramonta-flight: der Planer findet an den 3 günstigsten Starttagen des Fensters ab "
              "14.11.2011 keine Mission; kein bester Start markiert");
}

// What the grid and the flights aimed at Mars say of their time, from the
// first of their flights: the grid from its sample, scaled by all its
// flights; the aims from their first round, one flight each, scaled by the
// flights an aim flies on average; nothing for a minute or less. Told in
// seconds up to two minutes: rounded up to whole minutes, 61 s would be
// told as twice as long.
TEST(WindowChart, GridAndAimsTellTheirTime) {
    const struct {
        std::optional<std::string> told, expected;
    } cases[] = {
        {flight::DurationLine(4293, 1, 171, 7.4),
         "tramonta-flight: 4293 Flüge im Raster auf 1 Kern, etwa 3 Minuten"},
        {flight::DurationLine(1000, 2, 40, 2.4), std::nullopt},
        {flight::AimDurationLine(19, 1, 40),
         "tramonta-flight: 19 Ziele auf den Mars, je bis zu 10 Flüge auf 1 Kern, etwa 4 Minuten"},
        {flight::AimDurationLine(51, 2, 10),
         "tramonta-flight: 51 Ziele auf den Mars, je bis zu 10 Flüge auf 2 Kernen, etwa 65 s"},
        {flight::AimDurationLine(51, 2, 9), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.told, c.expected);
    // Seconds under two minutes, then the nearest minute, from two hours
    // the nearest hour.
    for (const auto& [seconds, text] : {std::pair{59.2, "60 s"},
                                        {119.5, "120 s"},
                                        {150.0, "3 Minuten"},
                                        {7169.0, "119 Minuten"},
                                        {7199.0, "2 Stunden"},
                                        {9000.0, "3 Stunden"}})
        EXPECT_EQ(flight::DurationText(seconds), text) << seconds;
    // The grid's sample: a tenth, at least four flights a thread, at most all.
    EXPECT_EQ(flight::SampleSize(4293, 2), 429u);
    EXPECT_EQ(flight::SampleSize(40, 2), 8u);
    EXPECT_EQ(flight::SampleSize(5, 2), 5u);
}

// The last CSV column marks a closest approach inside Mars, under 3,390 km
// from the centre, in both languages; a far flight has no passage to mark.
TEST(WindowChart, CsvMarksFlightsThroughMars) {
    const struct {
        long double closest;
        bool staysFar;
        const char *english, *german;
    } cases[] = {{3.2e6L, false, "1", "ja"},
                 {3.3899e6L, false, "1", "ja"},
                 {3.39e6L, false, "0", "nein"},
                 {2e9L, false, "0", "nein"},
                 {0, true, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(double(c.closest));
        const std::vector<GridPoint> grid{GridPoint{.jd = tramonta::DateToJD(14, 11, 2011),
                                                    .speed = 3600,
                                                    .closestMars = c.closest,
                                                    .daysToClosest = 250,
                                                    .speedAtMars = 3000,
                                                    .staysFar = c.staysFar}};
        const auto last = [](const std::string& line, char separator) {
            return line.substr(line.rfind(separator) + 1);
        };
        EXPECT_EQ(last(flight::GridCsv(grid).at(1), ','), c.english);
        EXPECT_EQ(last(flight::GridCsv(grid, true).at(1), ';'), c.german);
    }
}

// Two months of start dates whose flights pass Mars the farther the faster
// they start, tenfold every 1.3 speed steps: the lines of 1 and 10 million
// km run across the whole plot 20 px apart, where their labels would stack.
// The cells below the 10 million km line are coloured; the best start lies
// in their top row, where all its label's places but the highest cover
// coloured cells.
Fixture ParallelLines() {
    Fixture f;
    f.options.fromJD = tramonta::DateToJD(1, 6, 2003);
    f.options.toJD = f.options.fromJD + 60;
    f.options.stepDays = 10;
    f.options.speedFrom = 3500;
    f.options.speedTo = 3790;
    f.options.speedStep = 10;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 30; ++j)
            f.grid.push_back(GridPoint{.jd = f.options.fromJD + 10 * i,
                                       .speed = 3500 + 10.0L * j,
                                       .closestMars = std::pow(10.0L, 9.5L + 0.75L * (j - 15)),
                                       .daysToClosest = 240,
                                       .speedAtMars = 2700});
    f.best.push_back(flight::BestStart{.jd = f.options.fromJD + 30, .kick1 = 3650, .kick2 = 700});
    return f;
}

// The best start's label hides none of the coloured cells where one of its
// places is clear of them.
TEST(WindowChart, BestStartLabelLeavesTheColouredCellsClear) {
    const Fixture f = ParallelLines();
    const Drawn d = Read(flight::WindowChart(f.grid, f.aimed, f.best, f.options));
    const auto label =
        std::find(d.labelTexts.begin(), d.labelTexts.end(), "Bester Start 01.07.2003");
    ASSERT_NE(label, d.labelTexts.end());
    const flight::Box& box = d.labelBoxes[std::size_t(label - d.labelTexts.begin())];
    for (std::size_t k = 0; k < d.cellBoxes.size(); ++k)
        if (d.cellFills[k].front() == '#') {
            EXPECT_FALSE(box.Overlaps(d.cellBoxes[k])) << k;
        }
}

// No label of the drawn charts stacks on another: the white grounds of any
// two, the lines' labels and the marks', keep a few px apart.
TEST(WindowChart, LabelsDoNotStack) {
    for (const Fixture& f : {Grid(), ParallelLines()}) {
        const Drawn d = Read(flight::WindowChart(f.grid, f.aimed, f.best, f.options));
        ASSERT_GE(d.labelBoxes.size(), 3u);
        constexpr double Apart = 6;
        for (std::size_t a = 0; a < d.labelBoxes.size(); ++a)
            for (std::size_t b = a + 1; b < d.labelBoxes.size(); ++b) {
                const flight::Box& p = d.labelBoxes[a];
                const flight::Box q{d.labelBoxes[b].left - Apart, d.labelBoxes[b].top - Apart,
                                    d.labelBoxes[b].right + Apart, d.labelBoxes[b].bottom + Apart};
                EXPECT_FALSE(p.Overlaps(q)) << d.labelTexts[a] << " / " << d.labelTexts[b];
            }
    }
}

}  // namespace
