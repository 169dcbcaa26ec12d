// The launch-window chart's quick method: Lambert's arc against a Kepler
// ellipse it must find again, and where a window's cheapest cell lies.
#include "tramonta/planner/launch_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tramonta/model/calendar.h"
#include "tramonta/model/window_missions.h"
#include "tramonta/planner/conic.h"
#include "tramonta/planner/lambert.h"

using namespace tramonta;

namespace {

// An ellipse from the Earth's distance, flown for a time by Kepler's
// equation: Lambert's arc between its two places must have its velocities.
// Short arcs, arcs beyond half a revolution, and both senses of going round.
TEST(Lambert, FindsTheEllipseBetweenTwoOfItsPlaces) {
    struct Case {
        const char* name;
        Vec2 velocity;
        long double days;
    };
    const Case cases[] = {
        {"a Mars transfer, a quarter of its ellipse", {0, 32700}, 150},
        {"a Mars transfer beyond half its ellipse", {-1200, 33000}, 330},
        {"going round the other way", {2000, -31500}, 200},
        {"an inward arc", {900, 26000}, 120},
    };
    const Vec2 start{AU, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ellipse = Ellipse::Through(start, c.velocity, GMSun);
        ASSERT_TRUE(ellipse);
        const Ellipse::Motion end = ellipse->At(c.days * SecondsPerDay);
        const auto arc =
            Lambert(start, end.position, c.days * SecondsPerDay, GMSun, Cross(start, c.velocity));
        ASSERT_TRUE(arc);
        EXPECT_LT(Norm(arc->departure - c.velocity), 1e-3L);
        EXPECT_LT(Norm(arc->arrival - end.velocity), 1e-3L);
    }
}

// No ellipse is fast enough to reach Mars's distance in five days, and ends
// on one line through the Sun leave the arc undecided.
TEST(Lambert, NoArcWhereNoEllipseFits) {
    const Vec2 earth{AU, 0};
    EXPECT_FALSE(Lambert(earth, Vec2{0, 1.5L * AU}, 5 * SecondsPerDay, GMSun, 1));
    EXPECT_FALSE(Lambert(earth, Vec2{-1.5L * AU, 0}, 250 * SecondsPerDay, GMSun, 1));
}

// The cheapest cell of a window's chart lies within a few days of the
// window's planned start, with a Kick 1 that leaves the parking orbit
// towards Mars and a total that a mission to Mars takes.
TEST(LaunchChart, CheapestCellLiesAtTheWindowsPlannedStart) {
    for (int year : {1975, 2003, 2020, 2026}) {
        SCOPED_TRACE(year);
        const WindowMission* window = WindowMissionOf(year);
        ASSERT_TRUE(window);
        const double planned = DateToJD(StartDateOf(window->plan.startDate));
        const LaunchChart chart(planned);
        ASSERT_NE(chart.Cheapest(), nullptr);
        const QuickTransfer& best = *chart.Cheapest();
        EXPECT_NEAR(best.startJD, planned, 8);
        EXPECT_GT(best.kick1, 3300);
        EXPECT_LT(best.kick1, 4000);
        EXPECT_GT(best.Total(), 5000);
        EXPECT_LT(best.Total(), 7500);
        // The cells at the chart's edges, 40 days off, cost more.
        EXPECT_GT(chart.Cell(0, 20)->Total(), best.Total() + 100);
        EXPECT_GT(chart.Cell(LaunchChart::Columns - 1, 20)->Total(), best.Total() + 100);
    }
}

}  // namespace
