// The command-line flight tool, run as a teacher would run it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tool_runner.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FlightTool, BadArgumentsGiveOneLineAndStatusTwo) {
    for (const char* args :
         {"", "mission", "mission 0", "mission 10", "mission x", "bogus 1",
          "mission 1 --after-days", "mission 1 --after-days -3", "mission 1 --track /tmp/t.csv",
          "mission 1 --every 1", "mission 1 --colour red", "file /no/such/file.txt",
          "planets 31.02.2000", "planets"}) {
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
    EXPECT_EQ(lines[0], "usage:");
    for (const char* command : {"mission N", "file PATH", "planets DD.MM.YYYY"})
        EXPECT_NE(help.out.find(std::string("tramonta-flight ") + command), std::string::npos)
            << command;
    EXPECT_NE(help.out.find("event,date,jd,x_m,y_m,vx_m_s,vy_m_s,mars_m,earth_m"),
              std::string::npos);
    const ToolResult version = RunTool("--version");
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(Lines(version.out).size(), 1u);
    EXPECT_EQ(version.out.rfind("tramonta-flight ", 0), 0u) << version.out;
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
    const auto dir =
        std::filesystem::temp_directory_path() / ("flight-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string track = (dir / "track.csv").string();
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

    std::ifstream trackIn(track);
    std::vector<std::string> trackLines;
    for (std::string line; std::getline(trackIn, line);) trackLines.push_back(line);
    ASSERT_GT(trackLines.size(), 900u);  // about one row per simulated day
    EXPECT_EQ(trackLines[0], "date,jd,probe_x_m,probe_y_m,earth_x_m,earth_y_m,mars_x_m,mars_y_m");

    const std::string file = (dir / "Mission.txt").string();
    std::ofstream(file, std::ios::binary) << "07.09.1975\r\n3720\r\n04.07.1976\r\n2941\r\n27.07."
                                             "1977\r\n-2354\r\n21.05.1978\r\n-2800\r\n";
    const ToolResult fromFile = RunTool("file " + file + " --after-days 2");
    EXPECT_EQ(fromFile.out, r.out);
    std::filesystem::remove_all(dir);
}

}  // namespace
