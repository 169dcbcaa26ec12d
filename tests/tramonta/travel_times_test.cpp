// The travel times a run shows when kicks come in another order than
// planned, or from another run: each spans two kicks of this run and is
// never negative, or it is not shown at all.
#include <optional>
#include <vector>

#include "model_fixture.h"
#include "tramonta/model/mission_run.h"

using namespace tramonta;

namespace {

// Something that happens `day` days after the start: a kick fired by hand,
// the clock reaching a planned kick date's pause, a new Kick 1 (kick 1), or
// the run ended early by a new mission or start date (kick 0).
struct Step {
    double day;
    int kick;
    bool planned = false;
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::optional<int> toMars, atMars, toEarth, total;
};

using std::nullopt;

const Case kCases[] = {
    {"by hand in order", {{100, 2}, {150, 3}, {300, 4}}, 100, 50, 150, 300},
    {"planned pauses in order",
     {{100, 2, true}, {150, 3, true}, {300, 4, true}},
     100,
     50,
     150,
     300},
    {"Kick 3 without Kick 2", {{150, 3}}, nullopt, nullopt, nullopt, nullopt},
    {"Kick 3, then Kick 4, without Kick 2", {{150, 3}, {300, 4}}, nullopt, nullopt, 150, nullopt},
    {"Kick 4 alone", {{300, 4}}, nullopt, nullopt, nullopt, nullopt},
    {"Kick 3 before Kick 2", {{150, 3}, {200, 2}}, 200, nullopt, nullopt, nullopt},
    {"the previous run's Kick 2", {{100, 2}, {0, 1}, {150, 3}}, nullopt, nullopt, nullopt, nullopt},
    {"Kick 2 after the run ended",
     {{100, 2}, {0, 0}, {150, 2}},
     nullopt,
     nullopt,
     nullopt,
     nullopt},
    {"Kick 2 fired twice", {{100, 2}, {120, 2}, {150, 3}}, 120, 30, nullopt, nullopt},
    {"planned Kick 3 date before Kick 2's",
     {{50, 3, true}, {100, 2, true}},
     100,
     nullopt,
     nullopt,
     nullopt},
    {"planned Kick 2 and 3 on one day", {{100, 2, true}, {100, 3, true}}, 100, 0, nullopt, nullopt},
};

TEST_F(ModelTest, TravelTimesSpanTwoKicksOfThisRun) {
    for (const Case& c : kCases) {
        MissionState& s = m = MissionState{};
        SetStartBodies(s);
        s.StartJD = 2442662.5;
        StartRun(s);
        ASSERT_TRUE(Depart(s, 3720));
        for (const Step& step : c.steps) {
            const double at = s.StartJD + step.day;
            if (step.kick == 0) {
                ForgetRunKicks(s);
            } else if (step.kick == 1) {
                StartRun(s);
            } else if (!step.planned) {
                s.SimJD = at;
                FireKick(s, step.kick, [] { return 0.0L; });
            } else {
                (step.kick == 2 ? s.Kick2JD : step.kick == 3 ? s.Kick3JD : s.Kick4JD) = at;
                // The pass before the one that reaches the date + 0.1.
                s.SimJD = at + 0.1L - FrameDays;
                const KickPauses due = EndPass(s);
                ASSERT_TRUE(due[step.kick - 2]) << c.what;
                FireKick(s, step.kick, [] { return 0.0L; });
            }
        }
        const TravelTimes t = KnownTravelTimes(s);
        EXPECT_EQ(t.toMars, c.toMars) << c.what;
        EXPECT_EQ(t.atMars, c.atMars) << c.what;
        EXPECT_EQ(t.toEarth, c.toEarth) << c.what;
        EXPECT_EQ(t.total, c.total) << c.what;
    }
}

// A start date moved past the clock (as the spinners did during a run
// before a new date ended it) gives no negative travel time.
TEST_F(ModelTest, NoNegativeTravelTime) {
    m.StartJD = 2442662.5;
    StartRun(m);
    ASSERT_TRUE(Depart(m, 3720));
    m.SimJD = m.StartJD + 10;
    m.StartJD += 75;
    FireKick(m, 2, [] { return 0.0L; });
    EXPECT_EQ(KnownTravelTimes(m).toMars, std::nullopt);
}

}  // namespace
