// Kick 2 that makes Mars hold the probe, found at the closest approach of a
// Kick 1 flown to Mars, and tried in the model's own flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tramonta/model/calendar.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/planner/plan_limits.h"
#include "tramonta/planner/planet_orbit.h"
#include "tramonta/planner/planner_flights.h"

using namespace tramonta;

namespace {

// The least and the greatest distance from Mars in the `days` after `dv` is
// fired at the end of the pass at `kickJD`, in a flight of Kick 1 alone.
struct Stay {
    long double nearest = HUGE_VALL, farthest = 0;
};
Stay FlyKickedAt(const std::string& start, const std::string& kick1, double kickJD, long double dv,
                 double days) {
    const plat::Date never = JDToPickerDate(DateToJD(StartDateOf(start)) - 1);  // pauses no run
    const MissionPlan plan{start, kick1, never, "0", never, "0", never, "0"};
    Stay stay;
    bool kicked = false;
    MissionState m;
    FlyPlan(m, plan, [&](FlightEvent event, int) {
        if (event != FlightEvent::Pass) return true;
        if (kicked) {
            stay.nearest = std::min(stay.nearest, ProbeDistance(m, Mars));
            stay.farthest = std::max(stay.farthest, ProbeDistance(m, Mars));
        } else if (static_cast<double>(m.SimJD) == kickJD) {
            ApplyKick(m, dv);
            kicked = true;
        }
        return m.SimJD < kickJD + days;
    });
    EXPECT_TRUE(kicked);
    return stay;
}

// A close pass of the 2003 window, 17,000 km from the centre: the kick found
// keeps the probe near Mars for two months of the model's flight, one a
// fifth weaker lets it go. A fast flyby of the 1996 window passes as close
// at 10 km/s: no kick within the limit holds it.
TEST(HoldingKick, AtTheClosestApproach) {
    const struct {
        const char *start, *kick1;
        bool held;
    } cases[] = {{"09.06.2003", "3555,8", true}, {"16.12.1996", "4161,7", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const double startJD = DateToJD(StartDateOf(c.start));
        const Approach a = FlyToMars(startJD, c.kick1, startJD + 500, 0);
        ASSERT_LT(a.closest, 3e7L);  // a close pass either way
        const std::optional<long double> dv = HoldingKick2(a.atClosest);
        ASSERT_EQ(dv.has_value(), c.held);
        if (!dv) {
            EXPECT_GT(a.closestSpeed, 9000);
            continue;
        }
        EXPECT_LE(std::fabs(*dv), KickLimit);
        const Stay held = FlyKickedAt(c.start, c.kick1, a.closestJD, *dv, 60);
        EXPECT_GE(held.nearest, MarsPassRadius);
        EXPECT_LE(held.farthest, MarsStayRadius);
        const Stay weaker = FlyKickedAt(c.start, c.kick1, a.closestJD, *dv * 0.8L, 60);
        EXPECT_GT(weaker.farthest, MarsStayRadius);
    }
}

}  // namespace
