// A mission planned by the flight tool for the late-2026 window, loaded by "Daten laden" and flown
// in the real window: at each kick pause the probe is where the tool has it.
#include <QTimer>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <regex>
#include <sstream>

#include "../tool_runner.h"
#include "main_window_fixture.h"

using namespace tramonta;

namespace {

using State = std::array<long double, 5>;  // clock, position, velocity

State Now(const MissionState& s) {
    return {s.SimJD, s.ProbeX, s.ProbeY, s.ProbeVX, s.ProbeVY};
}

// The kick rows of the tool's report, in order.
std::vector<State> KickRows(const std::string& report) {
    std::vector<State> rows;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("kick", 0) != 0) continue;
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
        State s{};
        for (int i = 0; i < 5; ++i)
            std::from_chars(f[2 + i].data(), f[2 + i].data() + f[2 + i].size(), s[i]);
        rows.push_back(s);
    }
    return rows;
}

using PlannedMission = MainWindowTest;

TEST_F(PlannedMission, LoadedAndFlownInTheWindowEndsAtTheToolsKickStates) {
    const TempDir dir;
    const std::string file = dir / "Mission.txt";
    const ToolResult plan =
        RunTool(TRAMONTA_FLIGHT, {"plan", "--year", "2026", "--report", "--out", file});
    ASSERT_EQ(plan.status, 0) << plan.err;
    const std::vector<State> expected = KickRows(plan.out);
    ASSERT_EQ(expected.size(), 3u) << plan.out;

    form->Button16->Click();
    form->RadioButton7->SetChecked(true);
    form->Edit21->SetText(file);
    form->Button10->Click();
    EXPECT_EQ(form->Edit17->Text(), "gespeicherte Daten");
    // The late-2026 window: a start in the autumn of 2026.
    EXPECT_TRUE(std::regex_match(form->Edit1->Text(), std::regex("[0-3][0-9]\\.1[0-2]\\.2026")))
        << form->Edit1->Text();

    plat::Button* const kicks[] = {form->Button5, form->Button8, form->Button9};
    std::vector<State> atPauses;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!(form->Mission.Paused == 1 && form->Mission.AutoKicks == 1)) return;
        atPauses.push_back(Now(form->Mission));
        kicks[atPauses.size() - 1]->Click();
        if (atPauses.size() == 3) {
            form->ResetMission();
            user.stop();
        }
    });
    user.start(0);
    form->Button1->Click();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(atPauses, expected);
}

}  // namespace
