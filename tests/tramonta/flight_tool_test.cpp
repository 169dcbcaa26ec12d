// The command-line flight tool, run as a teacher would run it.
#include <gtest/gtest.h>

#include <QDate>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../tool_runner.h"
#include "platform/error.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/mission_file.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/text_file.h"
#include "tramonta/model/window_missions.h"
#include "tramonta/planner/plan_limits.h"
#include "tramonta/planner/planner.h"

namespace {

ToolResult RunTool(const std::string& words) {
    return RunToolWords(TRAMONTA_FLIGHT, words);
}

TEST(FlightTool, BadArgumentsGiveOneLineAndStatusTwo) {
    int noWindow = tramonta::FirstStartYear;
    while (tramonta::WindowMissionOf(noWindow)) ++noWindow;
    for (const std::string& args : std::vector<std::string>{
             "", "mission", "mission 0", "mission 10", "mission x", "bogus 1",
             "mission 1 --after-days", "mission 1 --after-days -3", "mission 1 --track /tmp/t.csv",
             "mission 1 --every 1", "mission 1 --colour red", "file /no/such/file.txt",
             "planets 31.02.2000", "planets", "mission --window " + std::to_string(noWindow),
             "mission --windows --after-days 3",
             "mission --windows --track /tmp/t.csv --every 1"}) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(Lines(r.err).size(), 1u) << args << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << args;
    }
    const ToolResult missing = RunTool("file /no/such/file.txt");
    EXPECT_NE(missing.err.find("kann nicht geöffnet werden"), std::string::npos);
}

TEST(FlightTool, HelpAndVersion) {
    const ToolResult help = RunTool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.err.empty());
    const std::vector<std::string> lines = Lines(help.out);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Aufruf:");
    for (const char* command : {"mission N", "file PATH", "planets DD.MM.YYYY"})
        EXPECT_NE(help.out.find(std::string("tramonta-flight ") + command), std::string::npos)
            << command;
    EXPECT_NE(help.out.find("event,date,jd,x_m,y_m,vx_m_s,vy_m_s,mars_m,earth_m"),
              std::string::npos);
    const ToolResult version = RunTool("--version");
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(Lines(version.out).size(), 1u);
    EXPECT_EQ(version.out.rfind("tramonta-flight ", 0), 0u) << version.out;
    const ToolResult plan = RunTool("plan --help");
    EXPECT_EQ(plan.status, 0);
    EXPECT_EQ(plan.out.rfind("Aufruf: tramonta-flight plan DD.MM.YYYY | --year YYYY", 0), 0u)
        << plan.out;
}

// Wrong arguments: one line with what was wrong, the limits named as the
// planner and the calendar hold them, and the usage of the command meant.
TEST(FlightTool, WrongArgumentsSayWhatTheCommandNeeds) {
    const auto text = [](long double v) {
        char digits[64];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
    };
    const std::string years = std::to_string(tramonta::FirstStartYear) + " bis " +
                              std::to_string(tramonta::LastStartYear);
    const std::string early = "31.12." + std::to_string(tramonta::FirstStartYear - 1);
    const struct {
        std::string args, message;
    } rows[] = {
        {"windows 01.06.2003 01.07.2003 --speeds 3000:4000:50",
         "--speeds braucht " + text(tramonta::EscapeKickMin) +
             " <= FROM <= TO <= " + text(tramonta::Kick1Max) +
             " und einen STEP > 0, der die Geschwindigkeit ändert, nicht '3000:4000:50'"},
        {"windows 01.06.2003 01.07.2003 --speeds 3500:4000",
         "--speeds braucht FROM:TO:STEP, nicht '3500:4000'"},
        {"windows " + early + " 01.07.2003",
         "das Datum " + early + " liegt außerhalb der Jahre " + years},
        {"windows 01.07.2003 01.06.2003", "FROM 01.07.2003 liegt nach TO 01.06.2003"},
        {"plan " + early, "das Datum " + early + " liegt außerhalb der Jahre " + years},
        {"plan --year 2097", "--year braucht eine ganze Zahl von " + years + ", nicht '2097'"},
        {"plan", "plan braucht ein Startdatum DD.MM.YYYY oder --year YYYY"},
        {"mission 10", "N braucht eine ganze Zahl von 1 bis " +
                           std::to_string(tramonta::ExampleMissions.size()) + ", nicht '10'"},
        {"mission 1 --after-days 0,0", "--after-days braucht eine positive Zahl, nicht '0,0'"},
        {"mission", "mission braucht N, --window YYYY oder --windows"},
        {"mission 1 --track t.csv", "--track braucht --every"},
        {"mission 1 2", "unerwartete Argumente: 2"},
    };
    for (const auto& row : rows) {
        const ToolResult r = RunTool(row.args);
        EXPECT_EQ(r.status, 2) << row.args;
        const std::vector<std::string> lines = Lines(r.err);
        ASSERT_EQ(lines.size(), 1u) << row.args << ": " << r.err;
        const std::string command = row.args.substr(0, row.args.find(' '));
        EXPECT_EQ(lines[0].rfind("tramonta-flight: " + row.message + "; Aufruf: tramonta-flight " +
                                     command + " ",
                                 0),
                  0u)
            << lines[0];
    }
}

// The planned missions of the launch windows: listed one line each, and
// flown by the year their window starts in, as the examples are.
TEST(FlightTool, WindowMissionsListedAndFlown) {
    const ToolResult list = RunTool("mission --windows");
    ASSERT_EQ(list.status, 0) << list.err;
    const std::vector<std::string> lines = Lines(list.out);
    ASSERT_EQ(lines.size(), tramonta::WindowMissions().size());
    const tramonta::WindowMission& last = tramonta::WindowMissions().back();
    const std::string year = std::to_string(last.year);
    EXPECT_EQ(lines.back().rfind(year + ": Start " + last.plan.startDate + ", Kick 1 " +
                                     last.plan.kick1Speed + " m/s, Kick 2 ",
                                 0),
              0u)
        << lines.back();
    const ToolResult flown = RunTool("mission --window " + year + " --after-days 1");
    ASSERT_EQ(flown.status, 0) << flown.err;
    const std::vector<std::string> rows = Lines(flown.out);
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows[1].rfind("departure," + last.plan.startDate + ",", 0), 0u) << rows[1];
}

// Days written with a decimal point or a decimal comma are the same days.
TEST(FlightTool, DaysWithPointOrComma) {
    const ToolResult point = RunTool("mission 1 --after-days 0.5");
    ASSERT_EQ(point.status, 0) << point.err;
    EXPECT_EQ(point.out, RunTool("mission 1 --after-days 0,5").out);
    EXPECT_NE(point.out, RunTool("mission 1 --after-days 1").out);
}

TEST(FlightTool, PlanetsOfADate) {
    const ToolResult r = RunTool("planets 07.09.1975");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "name,value");
    EXPECT_EQ(lines[1].rfind("earth_x,", 0), 0u);
    EXPECT_EQ(lines[11].rfind("earth_dir_y,", 0), 0u);
    // Earth about one astronomical unit from the Sun.
    const long double radius = std::stold(lines[4].substr(lines[4].find(',') + 1));
    EXPECT_NEAR(double(radius / 1.496e11L), 1.0, 0.02);
}

// Example mission 1: the rows in their order; a mission file with the same
// inputs flies the same numbers; the track is written every day.
TEST(FlightTool, MissionRowsFileAndTrack) {
    const TempDir dir;
    const std::string track = dir / "track.csv";
    const ToolResult r = RunTool("mission 1 --after-days 2 --track " + track + " --every 1");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "event,date,jd,x_m,y_m,vx_m_s,vy_m_s,mars_m,earth_m");
    const char* events[] = {"departure",    "kick2",         "kick3", "kick4",
                            "closest_mars", "closest_earth", "end"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find(',')), events[i]);
    EXPECT_EQ(lines[1].substr(0, 21), "departure,07.09.1975,");
    EXPECT_EQ(lines[2].substr(0, 17), "kick2,04.07.1976,");
    EXPECT_EQ(lines[7].substr(0, 15), "end,23.05.1978,");

    const std::vector<std::string> trackLines = Lines(FileBytes(track));
    ASSERT_GT(trackLines.size(), 900u);  // about one row per simulated day
    EXPECT_EQ(trackLines[0], "date,jd,probe_x_m,probe_y_m,earth_x_m,earth_y_m,mars_x_m,mars_y_m");

    const std::string file = dir / "Mission.txt";
    std::ofstream(file, std::ios::binary) << "07.09.1975\r\n3720\r\n04.07.1976\r\n2941\r\n27.07."
                                             "1977\r\n-2354\r\n21.05.1978\r\n-2800\r\n";
    const ToolResult fromFile = RunTool("file " + file + " --after-days 2");
    EXPECT_EQ(fromFile.out, r.out);

    // Rows farther apart than the flight is long: the first one only.
    EXPECT_EQ(RunTool("mission 1 --after-days 2 --track " + track + " --every 1e30").status, 0);
    EXPECT_EQ(Lines(FileBytes(track)).size(), 2u);
}

// Bad input to plan and windows: one line, status 2, nothing written.
TEST(FlightTool, PlanAndWindowsRefuseBadInput) {
    const TempDir dir;
    const std::string unwritable = "/no/such/folder/plan.txt";
    const std::string left = dir / "left.csv";
    for (const std::string& args : std::vector<std::string>{
             "plan", "plan 31.12.1949", "plan 01.01.2097", "plan 30.02.2003", "plan --year 2097",
             "plan --year 20x6", "plan 09.06.2003 --year 2003",
             "plan 09.06.2003 --out " + unwritable, "windows 01.06.2003",
             "windows 01.07.2003 01.06.2003", "windows 01.06.2003 01.07.2003 --step 0",
             "windows 01.06.1949 01.07.2003", "windows 01.06.2003 01.01.2097",
             "windows 01.06.2003 01.07.2003 --speeds 3000:4000:50",
             "windows 01.06.2003 01.07.2003 --svg " + unwritable + " --csv " + left,
             "windows 01.06.2003 01.07.2003 --speeds 3200:3200:1e-30",
             "windows 01.01.1950 31.12.2096 --csv " + left}) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(Lines(r.err).size(), 1u) << args << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << args;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
    // A grid too large for one run says how many flights it would take.
    EXPECT_NE(RunTool("windows 01.01.1950 31.12.2096").err.find(" 289953 Flüge "),
              std::string::npos);
}

// A plan for the start of example 7 written with --out: the eight lines of a
// mission file in the examples' forms; on standard error the progress, which
// --progress shows off a terminal too, then the figures a plan promises and
// the flight's report.
TEST(FlightTool, PlanWritesAMissionFile) {
    const TempDir dir;
    const std::string file = dir / "Mission.txt";
    const ToolResult r = RunTool("plan 02.09.2022 --out " + file + " --progress");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.empty());
    const std::string bytes = FileBytes(file);
    const std::regex form(
        "02\\.09\\.2022\r\n[0-9]+(,[0-9])?\r\n"
        "([0-9]{2}\\.[0-9]{2}\\.20[0-9]{2}\r\n-?[0-9]+(,[0-9])?\r\n){3}");
    EXPECT_TRUE(std::regex_match(bytes, form)) << bytes;
    EXPECT_EQ(r.err.find('\r'), std::string::npos);
    std::vector<std::string> report = Lines(r.err);
    ASSERT_FALSE(report.empty());
    EXPECT_TRUE(std::regex_match(
        report[0], std::regex("Starttag 1 \\(02\\.09\\.2022\\), begonnen nach 0:00:00")))
        << report[0];
    report.erase(report.begin());
    ASSERT_EQ(report.size(), 13u) << r.err;
    const char* figures[] = {
        "Nächster Vorbeiflug am Mars: [0-9.]+ km vom Mittelpunkt \\(mindestens 3\\.590 km\\)",
        "Größter Abstand vom Mars zwischen den Pausen von Kick 2 und Kick 3: [0-9.]+ km "
        "\\(höchstens 300\\.000 km\\)",
        "Nächster Vorbeiflug an der Erde nach Kick 3: [0-9.]+ km vom Mittelpunkt \\(mindestens "
        "6\\.571 km\\)",
        "Pause von Kick 4: [0-9.]+ km von der Erde, [0-9]+,[0-9]{2} Tage (vor|nach) dem nächsten "
        "Vorbeiflug an der Erde \\(höchstens 0,1 Tage danach\\)",
        "Größter Abstand von der Erde in den 365 Tagen nach der Pause von Kick 4: [0-9.]+ km "
        "\\(höchstens 400\\.000 km\\)"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(std::regex_match(report[i], std::regex(figures[i]))) << report[i];
    EXPECT_EQ(report[5], "event,date,jd,x_m,y_m,vx_m_s,vy_m_s,mars_m,earth_m");
    EXPECT_EQ(report[6].rfind("departure,02.09.2022,", 0), 0u);
}

// A date without a mission of its own plans the nearest day that has one,
// looked for a day later and a day earlier in turn: status 0, the mission
// written, and one line with both dates and the days between. Around the
// 2011 window 14.11.2011 plans, so nothing farther may be taken for the
// days after it.
TEST(FlightTool, PlanWithoutAMissionPlansTheNearestDate) {
    const struct {
        const char* date;
        int mostDaysAway;
    } cases[] = {{"19.11.2011", 5}, {"26.11.2011", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const TempDir dir;
        const std::string file = dir / "Mission.txt";
        const ToolResult r = RunTool(std::string("plan ") + c.date + " --out " + file);
        ASSERT_EQ(r.status, 0) << r.err;
        // The search's own lines come first; then the one line that says
        // which day was planned instead, and the report.
        const std::regex note(
            "tramonta-flight: keine Mission startet am ([0-9.]{10}); geplant ist der "
            "nächste Starttag mit Mission, der ([0-9.]{10}), ([0-9]+) Tage? (früher|später)");
        const std::vector<std::string> lines = Lines(r.err);
        std::smatch m;
        int notes = 0;
        for (const std::string& line : lines) {
            std::smatch found;
            if (std::regex_match(line, found, note)) {
                ++notes;
                m = found;
            }
        }
        ASSERT_EQ(notes, 1) << r.err;
        EXPECT_EQ(m[1], c.date);
        const QDate asked = QDate::fromString(QString::fromStdString(m[1]), "dd.MM.yyyy");
        const QDate planned = QDate::fromString(QString::fromStdString(m[2]), "dd.MM.yyyy");
        EXPECT_EQ(std::abs(asked.daysTo(planned)), std::stoi(m[3]));
        EXPECT_EQ(m[4], asked.daysTo(planned) < 0 ? "früher" : "später");
        EXPECT_GE(std::stoi(m[3]), 1);
        EXPECT_LE(std::stoi(m[3]), c.mostDaysAway);
        EXPECT_EQ(FileBytes(file).rfind(m[2].str() + "\r\n", 0), 0u);
    }
}

// A year or date whose mission could not end before the calendar does is
// refused at once, with the reason and the last start day that can: no
// mission lasts less than MinMissionDays, so none of 2095 has Kick 4 in the
// date boxes.
TEST(FlightTool, PlanRefusesTooLateStarts) {
    const std::string last = tramonta::JDToDateText(tramonta::LastWorkingStartJD());
    const std::string after = tramonta::JDToDateText(tramonta::LastWorkingStartJD() + 1);
    const struct {
        std::string args, what;
    } cases[] = {{"plan --year 2095", "im Jahr 2095"},
                 {"plan --year 2096", "im Jahr 2096"},
                 {"plan " + after, "am " + after}};
    for (const auto& [args, what] : cases) {
        SCOPED_TRACE(args);
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(r.err, "tramonta-flight: " + what +
                             " kann keine Mission starten: die Datumsfelder der Kicks reichen nur "
                             "bis zum 31.12.2096, das Jahr nach Kick 4 muss bis zum 01.03.2100 "
                             "geflogen sein, und vom Start bis zu Kick 4 vergehen mindestens " +
                             std::to_string(int(tramonta::MinMissionDays)) +
                             " Tage; der letzte Starttag ist der " + last + "\n");
    }
}

// The fields of a CSV row, empty ones kept, without the line's CR.
std::vector<std::string> Fields(std::string row, char separator) {
    if (!row.empty() && row.back() == '\r') row.pop_back();
    std::vector<std::string> f{""};
    for (const char c : row) {
        if (c == separator)
            f.emplace_back();
        else
            f.back().push_back(c);
    }
    return f;
}

// A small grid around the 2003 window. The valley of least closest approach
// lies inside it; between the speeds that pass Mars on either side the
// flights aimed at Mars follow the grid's rows. Mars holds only probes that
// pass it close but above the surface, and the cheapest of them needs less
// than example 2's own Kicks 1 and 2; the passes through Mars are marked.
// The German CSV has the same values. The chart colours the cells that
// reach Mars, darkest where Mars holds a flight, and its best start is a
// day the planner plans.
TEST(FlightTool, WindowsGridAroundTheWindowOf2003) {
    const TempDir dir;
    const std::string csv = dir / "grid.csv", csvDe = dir / "grid-de.csv", svg = dir / "grid.svg";
    const ToolResult r =
        RunTool("windows 26.05.2003 23.06.2003 --step 14 --speeds 3500:3600:50 --csv " + csv +
                " --csv-de " + csvDe + " --svg " + svg);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());  // no progress bar off a terminal
    std::vector<std::string> rows = Lines(FileBytes(csv));
    ASSERT_GT(rows.size(), 1u + 3 * 3);
    EXPECT_EQ(rows[0],
              "start_date,jd,dv1_m_s,arrival_date,flight_days,closest_mars_km,speed_at_mars_m_s,"
              "dv2_hold_m_s,dv_total_m_s,inside_mars\r");
    const std::vector<std::string> german = Lines(FileBytes(csvDe));
    ASSERT_EQ(german.size(), rows.size());
    EXPECT_EQ(german[0].rfind("Startdatum;JD;Kick 1 (m/s);Ankunft;Flugzeit (Tage);", 0), 0u);
    rows.erase(rows.begin());
    const auto date = [](const std::string& text) {
        return QDate::fromString(QString::fromStdString(text), "dd.MM.yyyy");
    };
    std::size_t gridRows = 0;
    long double cheapest = HUGE_VALL;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        std::vector<std::string> f = Fields(rows[i], ',');
        ASSERT_EQ(f.size(), 10u);
        const long double kick1 = std::stold(f[2]);
        if (std::fmod(kick1, 50) == 0) ++gridRows;
        std::vector<std::string> de = f;
        for (const std::size_t k : {1, 2, 4, 5, 6, 7, 8})
            std::replace(de[k].begin(), de[k].end(), '.', ',');
        if (!de[9].empty()) de[9] = de[9] == "1" ? "ja" : "nein";
        EXPECT_EQ(Fields(german[i + 1], ';'), de);
        // A flight that stays beyond 30 million km of Mars tells no passage
        // and no kick.
        if (f[3].empty()) {
            EXPECT_EQ(f[4] + f[5] + f[6] + f[7] + f[8] + f[9], "");
            continue;
        }
        // The arrival comes the flight's days after the start.
        EXPECT_NEAR(date(f[0]).daysTo(date(f[3])), std::stod(f[4]), 1.0);
        EXPECT_GT(std::stod(f[6]), 0);
        const long double closest = std::stold(f[5]) * 1000;
        ASSERT_EQ(f[7].empty(), f[8].empty());
        if (!f[7].empty()) {
            EXPECT_LE(std::fabs(std::stold(f[7])), 4000);
            EXPECT_NEAR(double(std::stold(f[8])), double(kick1 + std::fabs(std::stold(f[7]))), 0.1);
            cheapest = std::min(cheapest, std::stold(f[8]));
        }
        // Held only after a pass above the surface and within the stay radius;
        // a pass through the planet is marked.
        EXPECT_TRUE(f[7].empty() || (closest >= 3.59e6L && closest <= 3e8L));
        EXPECT_EQ(f[9], closest < 3.39e6L ? "1" : "0");
    }
    EXPECT_EQ(gridRows, 3u * 3);
    EXPECT_LT(cheapest, 3557 + 2451);
    const auto closest = [&](const std::string& row) {
        const std::string km = Fields(row, ',').at(5);
        return km.empty() ? HUGE_VALL : std::stold(km);
    };
    std::vector<std::string> grid;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(grid), [&](const std::string& row) {
        return std::fmod(std::stold(Fields(row, ',').at(2)), 50) == 0;
    });
    const auto least = std::min_element(grid.begin(), grid.end(),
                                        [&](auto& a, auto& b) { return closest(a) < closest(b); });
    EXPECT_EQ(least->substr(0, 10), "09.06.2003");
    EXPECT_LT(closest(*least), 1e7L);  // within 10 million km: Mars is reached

    // Every cell one of whose flights, the grid's or one aimed between its
    // speeds, passes within a million km of Mars is coloured. The darkest,
    // the valley's floor, is one where Mars holds a flight: a flight that
    // passes millions of km out needs nearly all its speed as Kick 2.
    const auto cellOf = [&](const std::string& row) {
        const std::vector<std::string> f = Fields(row, ',');
        return f[0] + " " + std::to_string(std::lround(double(std::stold(f[2]) - 3500) / 50));
    };
    std::vector<std::string> cells;
    for (const std::string& row : grid) cells.push_back(cellOf(row));
    std::set<std::string> within;
    for (const std::string& row : rows)
        if (closest(row) <= 1e6L) within.insert(cellOf(row));
    QXmlStreamReader xml(QByteArray::fromStdString(FileBytes(svg)));
    std::vector<std::string> fills;
    std::vector<std::pair<double, double>> centres, dots;
    std::string group, bestStart;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        const auto number = [&](const char* name) {
            return xml.attributes().value(name).toDouble();
        };
        if (token == QXmlStreamReader::StartElement && xml.name() == u"g")
            group = xml.attributes().value("id").toString().toStdString();
        else if (token == QXmlStreamReader::EndElement && xml.name() == u"g")
            group.clear();
        else if (token == QXmlStreamReader::StartElement && group == "cells") {
            fills.push_back(xml.attributes().value("fill").toString().toStdString());
            centres.emplace_back(number("x") + (number("width") - 0.4) / 2,
                                 number("y") + (number("height") - 0.4) / 2);
        } else if (token == QXmlStreamReader::StartElement && group == "held")
            dots.emplace_back(number("cx"), number("cy"));
        else if (token == QXmlStreamReader::StartElement && xml.name() == u"text") {
            const std::string text = xml.readElementText().toStdString();
            if (text.rfind("Bester Start ", 0) == 0) bestStart = text.substr(13);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(fills.size(), cells.size());
    EXPECT_GE(within.size(), 1u);
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (within.count(cells[k])) {
            EXPECT_EQ(fills[k].front(), '#') << cells[k];
        }
    const auto lightness = [](const std::string& fill) {
        if (fill.front() != '#') return HUGE_VAL;
        const long rgb = std::stol(fill.substr(1), nullptr, 16);
        return 0.299 * double(rgb >> 16) + 0.587 * double((rgb >> 8) & 255) +
               0.114 * double(rgb & 255);
    };
    const auto darkest = std::size_t(
        std::min_element(fills.begin(), fills.end(),
                         [&](auto& a, auto& b) { return lightness(a) < lightness(b); }) -
        fills.begin());
    EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [&](const auto& dot) {
        return std::hypot(dot.first - centres[darkest].first,
                          dot.second - centres[darkest].second) < 1;
    })) << cells[darkest];
    // The best start marked is a day the planner plans.
    ASSERT_FALSE(bestStart.empty());
    const QDate day = date(bestStart);
    EXPECT_TRUE(tramonta::PlanMission(tramonta::DateToJD(day.day(), day.month(), day.year())))
        << bestStart;
}

// The grid's flights run side by side on threads, each with its own mission
// state: any number of them gives the same bytes. A grid in the window of
// 2003, whose flights pass Mars and between whose speeds more are aimed.
TEST(FlightTool, WindowsGivesTheSameGridOnAnyNumberOfThreads) {
    const std::string grid = "windows 02.06.2003 09.06.2003 --step 7 --speeds 3500:3600:100";
    const ToolResult one = RunTool(grid + " --jobs 1");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_GT(Lines(one.out).size(), 1u + 2 * 2);
    for (const char* jobs : {" --jobs 2", " --jobs 3"}) {
        const ToolResult more = RunTool(grid + jobs);
        ASSERT_EQ(more.status, 0) << jobs << more.err;
        EXPECT_EQ(more.out, one.out) << jobs;
    }
}

// With --progress the progress shows off a terminal too: lines a log keeps,
// with no carriage return, the grid's last one for all its flights, then
// those of the flights aimed at Mars between the speeds 3555,6 and 3555,7,
// which pass it on either side. The speeds a tenth of a m/s apart are each
// flown once, in the grid or aimed.
TEST(FlightTool, WindowsProgressOffATerminal) {
    const TempDir dir;
    const std::string csv = dir / "grid.csv";
    const ToolResult r =
        RunTool("windows 09.06.2003 09.06.2003 --speeds 3555,5:3555,8:0,1 --progress --csv " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
    EXPECT_TRUE(std::regex_search(r.err, std::regex("\\] 4/4 Flüge, noch [0-9:]+\n"))) << r.err;
    EXPECT_TRUE(std::regex_search(
        r.err, std::regex("\\] ([0-9]+)/\\1 auf den Mars gezielte Flüge, noch [0-9:]+\n$")))
        << r.err;
    std::vector<std::string> rows = Lines(FileBytes(csv));
    ASSERT_GT(rows.size(), 1u + 4);
    std::set<std::string> flown;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> f = Fields(rows[i], ',');
        EXPECT_TRUE(flown.insert(f[0] + " " + f[2]).second) << rows[i];
    }
}

// Files read by "Daten laden" and by "file PATH" alike: the window's reader
// (PlanFromLines over ReadTextLines) and the tool load the same files and
// refuse the others with the same message. A start year outside the
// spinner's range is held at its nearer end by both.
TEST(FlightTool, ReadsMissionFilesAsTheWindowDoes) {
    const std::string rest =
        "\r\n04.07.1976\r\n2941\r\n27.07.1977\r\n-2354\r\n21.05.1978\r\n-2800\r\n";
    const struct {
        const char* what;
        std::string bytes;
        const char* departure;  // the date the flight starts, when it loads
    } rows[] = {
        {"example 1", "07.09.1975\r\n3720" + rest, "07.09.1975"},
        {"a start in 2097", "07.09.2097\r\n3720" + rest, "07.09.2096"},
        {"a start in 9999", "07.09.9999\r\n3720" + rest, "07.09.2096"},
        {"a start in 1949", "07.09.1949\r\n3720" + rest, "07.09.1950"},
        {"Kick 1 with 40000 leading zeros",
         "07.09.1975\r\n" + std::string(40000, '0') + "3720" + rest, ""},
        {"Kick 1 as long as an edit box holds",
         "07.09.1975\r\n" + std::string(32763, '0') + "3720" + rest, "07.09.1975"},
        {"a start line of 100005 bytes", std::string(100005, ' ') + "\r\n3720" + rest, ""},
        {"seven lines",
         "07.09.1975\r\n3720\r\n04.07.1976\r\n2941\r\n27.07.1977\r\n-2354\r\n21.05.1978\r\n", ""},
        {"a speed that is no number", "07.09.1975\r\n37x20" + rest, ""},
        {"a start that is no date", "31.02.1975\r\n3720" + rest, ""},
    };
    const TempDir dir;
    const std::string file = dir / "Mission.txt";
    for (const auto& row : rows) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << row.bytes;
        std::string windowError;
        try {
            tramonta::PlanFromLines(tramonta::ReadTextLines(file));
        } catch (const plat::Error& e) {
            windowError = e.what();
        }
        const ToolResult r = RunTool("file " + file + " --after-days 1");
        EXPECT_EQ(windowError.empty(), *row.departure != 0) << row.what << ": " << windowError;
        if (windowError.empty()) {
            EXPECT_EQ(r.status, 0) << row.what << ": " << r.err;
            const std::vector<std::string> lines = Lines(r.out);
            ASSERT_GT(lines.size(), 2u) << row.what;
            EXPECT_EQ(lines[1].rfind("departure," + std::string(row.departure) + ",", 0), 0u)
                << row.what << ": " << lines[1];
        } else {
            EXPECT_EQ(r.status, 2) << row.what;
            EXPECT_EQ(r.err, "tramonta-flight: " + windowError + "\n") << row.what;
        }
    }
}

}  // namespace
