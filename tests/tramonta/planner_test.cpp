// The mission planner: its missions flown as the window flies them, the
// snapshots its search goes on from, and the speed texts it writes.
#include "tramonta/planner/planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "model_fixture.h"
#include "platform/format.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/planner/plan_check.h"
#include "tramonta/planner/planner_flights.h"
#include "tramonta/planner/start_search.h"
#include "tramonta/planner/transfer_estimate.h"

using namespace tramonta;

namespace {

using Planner = ModelTest;

// The conditions of a planned mission, checked here on a flight of their own.
void ExpectMissionMeetsConditions(const MissionPlan& plan) {
    const std::regex speedForm("-?[0-9]+(,[0-9])?");
    for (const std::string* s :
         {&plan.kick1Speed, &plan.kick2Speed, &plan.kick3Speed, &plan.kick4Speed})
        EXPECT_TRUE(std::regex_match(*s, speedForm)) << *s;
    const long double kick1 = plat::StrToFloat(plan.kick1Speed);
    EXPECT_GE(kick1, 3153.1L);
    EXPECT_LE(kick1, 6000);
    for (const std::string* s : {&plan.kick2Speed, &plan.kick3Speed, &plan.kick4Speed})
        EXPECT_LE(std::fabs(plat::StrToFloat(*s)), 4000) << *s;
    const CalendarDay start = StartDateOf(plan.startDate);
    const double startJD = DateToJD(start);
    EXPECT_LT(startJD, DateToJD(plan.kick2Date));
    EXPECT_LT(DateToJD(plan.kick2Date), DateToJD(plan.kick3Date));
    EXPECT_LE(DateToJD(plan.kick3Date) - DateToJD(plan.kick2Date), 600);
    EXPECT_LT(DateToJD(plan.kick3Date), DateToJD(plan.kick4Date));
    EXPECT_LE(plan.kick4Date.year, 2096);

    // The flight of its own: whole, to a year after the Kick 4 pause, each
    // figure measured at the end of every pass.
    std::vector<int> pauses;
    long double closestToMars = HUGE_VALL, farthestFromMars = 0, closestToEarth = HUGE_VALL;
    long double farthestFromEarth = 0, kick4JD = HUGE_VALL;
    // The first nearest point of the Earth within 400,000 km after Kick 3.
    long double passJD = 0, previous = HUGE_VALL;
    bool falling = false;
    MissionState m;
    FlyPlan(m, plan, [&](FlightEvent event, int kick) {
        if (event == FlightEvent::KickPause) {
            pauses.push_back(kick);
            if (kick == 4) kick4JD = m.SimJD;
        } else if (event == FlightEvent::Pass) {
            closestToMars = std::min(closestToMars, ProbeDistance(m, Mars));
            if (pauses.size() == 1)
                farthestFromMars = std::max(farthestFromMars, ProbeDistance(m, Mars));
            if (pauses.size() >= 2) {
                const long double d = ProbeDistance(m, Earth);
                closestToEarth = std::min(closestToEarth, d);
                if (passJD == 0 && falling && d >= previous && previous < 4e8L)
                    passJD = m.SimJD - FrameDays;
                falling = d < previous;
                previous = d;
            }
            if (pauses.size() == 3)
                farthestFromEarth = std::max(farthestFromEarth, ProbeDistance(m, Earth));
        }
        return m.SimJD < kick4JD + 365;
    });
    EXPECT_EQ(pauses, (std::vector<int>{2, 3, 4}));
    EXPECT_GE(closestToMars, 3.59e6L);    // 200 km above Mars
    EXPECT_LE(farthestFromMars, 3e8L);    // within 300,000 km of Mars until Kick 3
    EXPECT_GE(closestToEarth, 6.571e6L);  // 200 km above the Earth
    EXPECT_LE(farthestFromEarth, 4e8L);   // held by the Earth for the year
    ASSERT_NE(passJD, 0) << "no pass of the Earth";
    EXPECT_LE(kick4JD, passJD + 0.1L) << "Kick 4 after the Earth pass";  // fires on arrival
}

// Planned missions for a table of start dates: those of examples 2 and 7,
// and 21.12.2013, whose mission once passed through the Earth; each one
// checked by a flight of its own.
TEST_F(Planner, PlannedMissionsMeetTheConditions) {
    for (const char* date : {"09.06.2003", "21.12.2013", "02.09.2022"}) {
        SCOPED_TRACE(date);
        const CalendarDay start = StartDateOf(date);
        const std::optional<Plan> plan = PlanMission(DateToJD(start));
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->mission.startDate, date);
        ExpectMissionMeetsConditions(plan->mission);
    }
}

// The estimates that seed Kick 1 lead the model to Mars. On 31.10.2026 the
// slow arrival of the late-2026 window comes near the far point of its arc,
// which only just reaches Mars's distance; on 03.10.2026 the arcs only drift
// along beside Mars, some 25 million km off, and seed nothing.
TEST_F(Planner, Kick1EstimatesAreModelPassagesOfMars) {
    const struct {
        int day, month, year;
        bool slowArrival;
    } cases[] = {{31, 10, 2026, true}, {3, 10, 2026, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(StartDateText(c.day, c.month, c.year));
        const double startJD = DateToJD(c.day, c.month, c.year);
        const PlanetTable table(startJD, startJD + 560);
        int held = 0;
        for (const Kick1Estimate& e : Kick1Estimates(startJD, EscapeKickMin, 6000, 2, table)) {
            if (!HeldOnTheWayIn(e.arrival)) continue;
            ++held;
            const Approach a = FlyToMars(startJD, SpeedText(e.speed), e.arrival.jd + 40, 4e8L);
            EXPECT_LT(a.closest, 1e9L) << "Kick 1 of " << SpeedText(e.speed);
        }
        EXPECT_EQ(held > 0, c.slowArrival);
    }
}

// A grid flight ends as soon as its Sun-only orbit shows that it can no
// longer come within 30 million km of Mars. Example 2's departure passes Mars
// within 1,000 km and is followed; one of 2005, outside every window, is
// told far at once, and the model's own flight of it indeed never comes that
// near in its 500 days.
TEST_F(Planner, FarFlightsEndAtOnceAndStayFar) {
    const struct {
        int day, month, year;
        const char* kick1;
        bool far;
    } cases[] = {{9, 6, 2003, "3557", false}, {1, 6, 2005, "3400", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(StartDateText(c.day, c.month, c.year));
        const double startJD = DateToJD(c.day, c.month, c.year);
        const Approach a = FlyToMars(startJD, c.kick1, startJD + 500, 0, PassageEnd::First);
        EXPECT_EQ(a.staysFar, c.far);
        if (!c.far) continue;
        EXPECT_LT(a.closestJD, startJD + 1);
        long double closest = HUGE_VALL;
        const plat::Date none = JDToPickerDate(startJD - 1);
        MissionState m;
        FlyPlan(m,
                MissionPlan{StartDateText(c.day, c.month, c.year), c.kick1, none, "0", none, "0",
                            none, "0"},
                [&](FlightEvent, int) {
                    closest = std::min(closest, ProbeDistance(m, Mars));
                    return m.SimJD < startJD + 500;
                });
        EXPECT_GT(closest, FarFromMars);
    }
}

// Four weeks after the slow arrivals of the 2009 window, which coarse Kick 1
// steps pass over, the nearest start that works is one of those, not one of
// the 2011 window.
TEST_F(Planner, NearestWorkingStartIsFoundInTheNearestWindow) {
    const std::optional<Plan> plan = NearestWorkingPlan(DateToJD(10, 11, 2009), 800);
    ASSERT_TRUE(plan.has_value());
    EXPECT_TRUE(std::regex_match(plan->mission.startDate, std::regex("[0-3][0-9]\\.10\\.2009")))
        << plan->mission.startDate;
    ExpectMissionMeetsConditions(plan->mission);
}

// The check accepts example 3, whose Kick 4 pause comes 0.03 day after the
// Earth's nearest point, and fails changes of it that break a condition.
TEST_F(Planner, CheckJudgesTheConditions) {
    struct Case {
        const char* name;
        std::string MissionPlan::*speed;
        const char* text;
        int kick4Later;  // days
        const char* failure;
    } cases[] = {
        {"example 3", nullptr, "", 0, ""},
        {"no Kick 2", &MissionPlan::kick2Speed, "0", 0, "leaves Mars before Kick 3"},
        {"Kick 4 a day late", nullptr, "", 1, "Kick 4 fires after the probe has passed the Earth"},
        {"no Kick 4", &MissionPlan::kick4Speed, "0", 0, "is not held by the Earth after Kick 4"},
        {"Kick 1 too strong", &MissionPlan::kick1Speed, "6000,1", 0,
         "Kick 1 outside 3153.1 to 6000 m/s"},
        {"Kick 4 too strong", &MissionPlan::kick4Speed, "-4000,1", 0, "a kick outside ±4000 m/s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionPlan plan = ExampleMissions[2].plan;
        if (c.speed) plan.*c.speed = c.text;
        plan.kick4Date = JDToPickerDate(DateToJD(plan.kick4Date) + c.kick4Later);
        const PlanCheck check = CheckPlan(plan);
        EXPECT_EQ(check.ok, c.failure[0] == 0);
        EXPECT_EQ(check.failure, c.failure);
    }
}

// Where Kick 4 fires: the mission planned for 2052 slows the probe 228,465
// km out, 4.6 days before its nearest point; the pass the check measures
// comes with the kick, which turns the probe's way.
TEST_F(Planner, CheckTellsWhereKick4Fires) {
    const MissionPlan plan{"31.07.2052",  "3716,8",  {2053, 3, 26}, "1490",
                           {2054, 7, 24}, "-3402,8", {2055, 4, 5},  "-3810"};
    const PlanCheck check = CheckPlan(plan);
    ASSERT_TRUE(check.ok) << check.failure;
    EXPECT_NEAR(static_cast<double>(check.earthAtKick4), 2.28465e8, 1e3);
    EXPECT_NEAR(check.kick4BeforeNextPass, 4.62, 0.01);
}

// A flight restored from a snapshot goes on exactly as the flight it was
// taken from.
TEST_F(Planner, SnapshotGoesOnExactly) {
    const MissionPlan& plan = ExampleMissions[0].plan;
    const auto stateAtKick2 = [&](const std::function<void()>& atPass1000) {
        std::array<long double, 5> at{};
        FlyPlan(m, plan, [&](FlightEvent event, int) {
            if (event == FlightEvent::Pass && m.FrameCount == 1000) atPass1000();
            if (event != FlightEvent::KickPause) return true;
            at = {m.SimJD, m.ProbeX, m.ProbeY, m.ProbeVX, m.ProbeVY};
            return false;
        });
        return at;
    };
    MissionState taken;
    const auto straight = stateAtKick2([&] { taken = m; });
    std::array<long double, 5> resumed{};
    FlyOn(taken, {2941, 0, 0}, [&](FlightEvent event, int) {
        if (event != FlightEvent::KickPause) return true;
        resumed = {taken.SimJD, taken.ProbeX, taken.ProbeY, taken.ProbeVX, taken.ProbeVY};
        return false;
    });
    EXPECT_EQ(resumed, straight);
}

TEST(SpeedText, WholeOrOneDecimalWithAComma) {
    const struct {
        long double speed;
        const char* text;
    } cases[] = {{3557, "3557"},     {3620.3L, "3620,3"}, {-2378.14L, "-2378,1"},
                 {2799.96L, "2800"}, {-0.04L, "0"},       {-0.06L, "-0,1"}};
    for (const auto& c : cases) EXPECT_EQ(SpeedText(c.speed), c.text) << double(c.speed);
}

}  // namespace
