// The launch-window chart drawn from a small grid of made-up flights: what
// it shows, and in which colours.
#include "tools/tramonta-flight/window_chart.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "tramonta/model/calendar.h"

namespace {

using flight::GridOptions;
using flight::GridPoint;

// Three start dates a month apart across April to June 2003, each with Kick 1
// speeds 0.5 m/s apart around example 2's 3557 m/s. Mars holds the probes of
// two cells; the one that passes Mars nearest of all arrives at 10 km/s and
// cannot be held.
struct Fixture {
    GridOptions options;
    std::vector<GridPoint> grid, aimed;
    std::size_t fastFlyby, cheap, dear;  // cells, date by date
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
    f.fastFlyby = 1 * 4 + 2;
    f.grid[f.fastFlyby].closestMars = 1e7L;
    f.grid[f.fastFlyby].speedAtMars = 10300;
    f.cheap = 1 * 4 + 0;
    f.grid[f.cheap].kick2 = 1343;
    // A flight aimed at Mars between two grid speeds, in the cell above.
    f.dear = 2 * 4 + 3;
    f.aimed.push_back(GridPoint{.jd = f.options.toJD,
                                .speed = 3557.4L,
                                .closestMars = 1.5e7L,
                                .signedMars = -1.5e7L,
                                .daysToClosest = 225,
                                .speedAtMars = 3400,
                                .kick2 = -1602});
    return f;
}

// The fills of the cells in grid order, and the texts.
struct Drawn {
    std::vector<std::string> cellFills, texts;
};

Drawn Read(const std::vector<std::string>& svg) {
    std::string whole;
    for (const std::string& line : svg) whole += line + "\n";
    QXmlStreamReader xml(QByteArray::fromStdString(whole));
    Drawn d;
    bool inCells = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == u"g")
            inCells = xml.attributes().value("id") == u"cells";
        else if (token == QXmlStreamReader::EndElement && xml.name() == u"g")
            inCells = false;
        else if (token == QXmlStreamReader::StartElement && inCells && xml.name() == u"rect")
            d.cellFills.push_back(xml.attributes().value("fill").toString().toStdString());
        else if (token == QXmlStreamReader::StartElement && xml.name() == u"text")
            d.texts.push_back(xml.readElementText().toStdString());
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

// The fast flyby that passes nearest is hatched, not coloured; the cheaper
// of the two held cells is the darker, and every other cell is hatched.
TEST(WindowChart, HeldCellsInColourTheOthersHatched) {
    const Fixture f = Grid();
    const Drawn d = Read(flight::WindowChart(f.grid, f.aimed, f.options));
    ASSERT_EQ(d.cellFills.size(), f.grid.size());
    for (std::size_t k = 0; k < f.grid.size(); ++k) {
        if (k == f.cheap || k == f.dear) continue;
        EXPECT_EQ(d.cellFills[k], "url(#unheld)") << k;
    }
    ASSERT_EQ(d.cellFills[f.cheap].front(), '#');
    ASSERT_EQ(d.cellFills[f.dear].front(), '#');
    EXPECT_LT(Lightness(d.cellFills[f.cheap]), Lightness(d.cellFills[f.dear]) - 60);
}

// Title with the dates, the colour bar's name and unit, speeds with the
// decimal comma, German month names, the labels of the lines around the fast
// flyby and of the flight times, the best start with its Kick 1, the example
// that starts inside; no number written with a decimal point.
TEST(WindowChart, TextsATeacherReads) {
    const Fixture f = Grid();
    const Drawn d = Read(flight::WindowChart(f.grid, f.aimed, f.options));
    for (const char* text :
         {"Startfenster zum Mars vom 09.04.2003 bis 08.06.2003", "Kick 1 + Kick 2", "in m/s",
          "3556,5", "3557,5", "Apr", "Mai", "Jun", "2003", "Kick 1 (m/s)", "Startdatum",
          "1 Mio. km", "230 Tage", "Bester Start 09.05.2003", "Kick 1 3556,0 m/s, Kick 2 1343 m/s",
          "zusammen 4899,0 m/s", "Beispiel 2", "nicht zu halten"})
        EXPECT_TRUE(Has(d.texts, text)) << text;
    // A number with a decimal point, not a date.
    const std::regex pointNumber("(^|[^0-9.])[0-9]+\\.[0-9]+($|[^0-9.])");
    for (const std::string& text : d.texts)
        EXPECT_FALSE(std::regex_search(text, pointNumber)) << text;
}

}  // namespace
