// The planned mission of each launch window, kept in the tree: each one
// flown and judged by the planner's check, one for every window of the
// start years.
#include "tramonta/model/window_missions.h"

#include <gtest/gtest.h>

#include <string>

#include "tramonta/model/calendar.h"
#include "tramonta/planner/plan_check.h"
#include "tramonta/planner/plan_limits.h"
#include "tramonta/planner/planner.h"

namespace tramonta {
namespace {

TEST(WindowMissions, EachMeetsTheConditions) {
    ASSERT_FALSE(WindowMissions().empty());
    for (const WindowMission& w : WindowMissions()) {
        SCOPED_TRACE(w.title);
        EXPECT_EQ(w.title, "Startfenster " + std::to_string(w.year));
        EXPECT_EQ(StartDateOf(w.plan.startDate).year, w.year);
        EXPECT_EQ(WindowMissionOf(w.year), &w);
        const PlanCheck check = CheckPlan(w.plan);
        EXPECT_TRUE(check.ok) << check.failure;
        // Shorter missions than the planner's least would refuse starts
        // that plan.
        EXPECT_GT(DateToJD(w.plan.kick4Date) - DateToJD(StartDateOf(w.plan.startDate)),
                  MinMissionDays);
    }
}

// One mission for each window: Mars comes back into the same place seen
// from the Earth every 780 days on average, 764 to 811 days with the
// eccentricity of its orbit, and the best start of a window moves a little
// more. The windows planned lie 759 to 817 days apart, so a gap under 700
// days means one window twice and one over 900 a window missed; the first
// lies within a gap of the first start day, and the last within one of the
// last start day whose mission can end in the calendar.
TEST(WindowMissions, OneForEachWindow) {
    constexpr double Least = 700, Most = 900;
    double previous = DateToJD(1, 1, FirstStartYear);
    for (const WindowMission& w : WindowMissions()) {
        SCOPED_TRACE(w.title);
        const double start = DateToJD(StartDateOf(w.plan.startDate));
        if (&w != &WindowMissions().front()) {
            EXPECT_GT(start - previous, Least);
        }
        EXPECT_LT(start - previous, Most);
        previous = start;
    }
    EXPECT_LT(LastWorkingStartJD() - previous, Most);
}

}  // namespace
}  // namespace tramonta
