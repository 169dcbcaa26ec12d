// The command-line throw tool: its CSV, its track file, and its answer to
// bad arguments (one line on standard error, exit status 2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tool_runner.h"

namespace {

// Each test runs the program named by RADEDI_THROW with a list of arguments and judges it by exit
// status, standard output and standard error alone. Tests of good arguments assert the status
// first, with the error text as the failure message, and only then split the output into lines and
// index them. Tests of bad arguments walk a table of argument lists and expect nothing on standard
// output.
ToolResult RunTool(const std::vector<std::string>& args) {
    // The leading :: reaches the helper of tool_runner.h; without it the lookup would stop at this
    // one-argument function.
    return ::RunTool(RADEDI_THROW, args);
}

TEST(ThrowToolTest, FallFromOneKmPrintsTheLandingRow) {
    const ToolResult o = RunTool({"0", "1"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "outcome,steps,sim_time_s,x_m,y_m,distance_m,speed_m_s,range_km");
    // 71 steps of 0.2 s make 14.2 s; the digits after the point stay open to rounding.
    EXPECT_EQ(lines[1].rfind("landed,71,14.", 0), 0u) << lines[1];
    // The cut starts at the last comma, so the range column must be exactly 0 and a value such as
    // 10 fails.
    EXPECT_EQ(lines[1].substr(lines[1].rfind(',')), ",0");
}

TEST(ThrowToolTest, ReadsGermanDecimalsAndWritesTheTrack) {
    const TempDir dir;
    const std::string track = dir / "track.csv";
    const ToolResult o = RunTool({"20000,5", "400", "--track", track, "--every", "1000"});
    ASSERT_EQ(o.status, 0) << o.err;
    const auto result = Lines(o.out);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[1].rfind("landed,", 0), 0u);
    // Skips the seven characters of "landed,"; stoll stops at the next comma.
    const long long steps = std::stoll(result[1].substr(7));

    const auto rows = Lines(FileBytes(track));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "steps,sim_time_s,x_m,y_m,distance_m,speed_m_s");
    EXPECT_EQ(rows[1].rfind("1000,", 0), 0u) << rows[1];
    EXPECT_NEAR(std::stod(rows[1].substr(5)), 200.0, 1e-9) << rows[1];  // 1000 steps of 0.2 s
    // The header plus one row for each full 1000 steps: a landing at step 2500 would give 1 + 2 =
    // 3 rows, with none for the landing itself.
    EXPECT_EQ(rows.size(), 1u + steps / 1000);
    for (const auto& row : rows) EXPECT_EQ(row.find_first_of(";\""), std::string::npos);
}

// A speed typed with a decimal point is the same speed as with a comma.
TEST(ThrowToolTest, ReadsADecimalPointAsTheComma) {
    const ToolResult point = RunTool({"20000.5", "400"});
    ASSERT_EQ(point.status, 0) << point.err;
    EXPECT_EQ(point.out, RunTool({"20000,5", "400"}).out);
    // Without this check a tool that dropped the fraction would pass the comparison above.
    EXPECT_NE(point.out, RunTool({"20000", "400"}).out);
}

TEST(ThrowToolTest, HelpAndVersion) {
    const ToolResult help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Aufruf: radedi-throw SPEED_KMH HEIGHT_KM", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("outcome,steps,sim_time_s,x_m,y_m,distance_m,speed_m_s,range_km"),
              std::string::npos);
    const ToolResult version = RunTool({"--version"});
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(Lines(version.out).size(), 1u);
    EXPECT_EQ(version.out.rfind("radedi-throw ", 0), 0u) << version.out;
    // The help option counts only when it stands alone.
    EXPECT_EQ(RunTool({"--help", "x"}).status, 2);
}

TEST(ThrowToolTest, BadArgumentsGiveOneLineAndStatusTwo) {
    // 1e5000 is well formed but exceeds the range of long double, and 0 and 1001 lie just outside
    // the heights 1 to 1000. The last case has good numbers, so no result may be printed before
    // the track file proves impossible to open.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"20000"},
        {"abc", "400"},
        {"", "400"},
        {"20000.5.1", "400"},
        {"2,000.5", "400"},
        {"1e5000", "400"},
        {"20000", "0"},
        {"20000", "1001"},
        {"20000", "4,5"},
        {"20000", "400x"},
        {"20000", "400", "--track"},
        {"20000", "400", "--every", "10"},
        {"20000", "400", "--track", "t.csv", "--every", "0"},
        {"20000", "400", "--track", "t.csv", "--every", "-3"},
        {"20000", "400", "--speed", "3"},
        {"20000", "400", "--track", "/nonexistent-dir/t.csv"},
    };
    for (const auto& args : cases) {
        // The brackets make an empty argument visible in a failure message, as [].
        std::string shown;
        for (const auto& a : args) shown += "[" + a + "]";
        const ToolResult o = RunTool(args);
        EXPECT_EQ(o.status, 2) << shown;
        EXPECT_EQ(o.out, "") << shown;
        EXPECT_EQ(Lines(o.err).size(), 1u) << shown << o.err;
    }
    EXPECT_NE(RunTool({"abc", "400"}).err.find("SPEED_KMH braucht eine Zahl in km/h, nicht 'abc'"),
              std::string::npos);
}

// The line names what was wrong and ends with the usage.
TEST(ThrowToolTest, BadArgumentsSayWhatIsWrong) {
    const std::string usage =
        "; Aufruf: radedi-throw SPEED_KMH HEIGHT_KM [--track FILE.csv] [--every STEPS]\n";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } rows[] = {
        {{"20000", "1001"}, "HEIGHT_KM braucht eine ganze Zahl von 1 bis 1000, nicht '1001'"},
        {{"20000", "400", "--track", "t.csv", "--every", "0,5"},
         "--every braucht eine ganze Zahl ab 1, nicht '0,5'"},
        {{"20000", "400", "--track", ""}, "--track braucht einen Dateinamen"},
    };
    for (const auto& row : rows) {
        const ToolResult o = RunTool(row.args);
        EXPECT_EQ(o.status, 2) << row.message;
        // Compares the whole text, so anything extra before, between or after the parts fails.
        EXPECT_EQ(o.err, "radedi-throw: " + row.message + usage);
    }
}

}  // namespace
