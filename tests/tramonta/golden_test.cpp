// The model's digits: each example mission's event rows as the flight tool
// prints them (21 significant digits, which tell every extended real from its
// neighbours) against the rows kept in golden/missions.csv. Writing one
// formula of the model in another order moves the last digits and fails here.
// After a deliberate change, tests/regenerate_golden.sh writes the rows anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tool_runner.h"

namespace {

class GoldenMission : public ::testing::TestWithParam<int> {};

TEST_P(GoldenMission, EventRowsKeepEveryDigit) {
    const std::string number = std::to_string(GetParam());
    std::vector<std::string> expected;
    for (const std::string& line : Lines(FileBytes(GOLDEN_DIR "/missions.csv")))
        if (line.rfind(number + ",", 0) == 0) expected.push_back(line.substr(number.size() + 1));
    ASSERT_FALSE(expected.empty()) << "no rows for mission " << number;

    const ToolResult r = RunTool(TRAMONTA_FLIGHT, {"mission", number});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> rows = Lines(r.out);
    ASSERT_FALSE(rows.empty());
    rows.erase(rows.begin());  // the header
    ASSERT_EQ(rows.size(), expected.size()) << r.out;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]);
}

INSTANTIATE_TEST_SUITE_P(ExampleMissions, GoldenMission, ::testing::Range(1, 10));

// What the window's readouts show at each kick pause of examples 1, 2 and 7
// (date, speed, distances to Mars and the Earth), every character, against
// golden/kick_pause_readouts.csv, which the page's test compares with the
// page's readouts.
TEST(GoldenReadouts, KickPausesShowTheKeptTexts) {
    const ToolResult r = RunTool(KICK_PAUSE_READOUTS, {"1", "2", "7"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), Lines(FileBytes(GOLDEN_DIR "/kick_pause_readouts.csv")));
}

}  // namespace
