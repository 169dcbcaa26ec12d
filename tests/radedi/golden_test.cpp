// The model's digits: the last row of each throw in golden/throws.csv, as the
// throw tool prints it (21 significant digits, which tell every extended real
// from its neighbours). Writing one formula of the throw in another order
// moves the last digits and fails here. After a deliberate change,
// tests/regenerate_golden.sh writes the rows anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tool_runner.h"

namespace {

TEST(GoldenThrows, LastRowsKeepEveryDigit) {
    // Rows of speed_kmh,height_km, then the tool's row for that throw.
    const std::vector<std::string> lines = Lines(FileBytes(GOLDEN_DIR "/throws.csv"));
    ASSERT_GT(lines.size(), 1u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t first = line.find(','), second = line.find(',', first + 1);
        const std::string speed = line.substr(0, first);
        const std::string height = line.substr(first + 1, second - first - 1);
        const ToolResult r = RunTool(RADEDI_THROW, {speed, height});
        const std::vector<std::string> out = Lines(r.out);
        ASSERT_EQ(out.size(), 2u) << speed << " km/h from " << height << " km: " << r.err;
        EXPECT_EQ(out[1], line.substr(second + 1)) << speed << " km/h from " << height << " km";
    }
}

}  // namespace
