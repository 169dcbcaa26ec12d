// The planned mission of each launch window, kept in the tree: each one
// flown and judged by the planner's check, one for every window of the
// start years.
#include "tramonta/model/window_missions.h"

#include <gtest/gtest.h>

#include <string>

#include "tramonta/model/calendar.h"
#include "tramonta/planner/plan_check.h"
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
    }
}

// One mission for each window: Mars comes back into the same place seen
// from the Earth every 780 days, so windows lie 25 to 28 months apart, the
// first within that of the first start day, the last within two of the last
// start day whose mission can end in the calendar (a window on its way
// there starts too late for that).
TEST(WindowMissions, OneForEachWindow) {
    constexpr double Least = 700, Most = 860;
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
    EXPECT_LT(LastWorkingStartJD() - previous, 2 * Most);
}

}  // namespace
}  // namespace tramonta
