// The flight model: frames, kicks, the departure, the planned-kick pauses and
// whole example missions flown without a window.
#include "tramonta/model/flight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model_fixture.h"
#include "platform/error.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"

using namespace tramonta;

namespace {

using Flight = ModelTest;

// With no gravity a frame is 27 sub-steps of 4 s: exactly 108 s of motion.
TEST_F(Flight, FrameIsTwentySevenFourSecondSteps) {
    BodyGM[Sun] = BodyGM[Mars] = 0;
    ProbeX = 1e11L;
    ProbeVX = 1;
    ProbeVY = -3;
    IntegrateProbeFrame();
    EXPECT_EQ(ProbeX, 1e11L + 108);
    EXPECT_EQ(ProbeY, -324);
}

// Velocity first, then the position with the new velocity.
TEST_F(Flight, SemiImplicitEulerTowardsTheSun) {
    BodyGM[Mars] = 0;
    ProbeX = AU;
    const long double a = GMSun / (AU * AU);
    long double vx = 0, x = AU;
    for (int i = 0; i < 27; ++i) {
        const long double d = std::fabs(x);
        vx = -(a * AU * AU / (d * d)) * 4 + vx;
        x = vx * 4 + x;
    }
    IntegrateProbeFrame();
    EXPECT_NEAR(ProbeVX, vx, 1e-12L);
    EXPECT_NEAR(ProbeX, x, 1e-3L);  // the explicit form would be metres away
    EXPECT_LT(ProbeVX, 0);
}

// The Earth attracts nothing while its parameter is 0.
TEST_F(Flight, EarthWithoutGravityDoesNotDeflect) {
    const auto frameNear = [](long double earthX) {
        ResetMissionState();
        BodyGM[Sun] = GMSun;
        BodyX[Earth] = earthX;
        BodyY[Earth] = 1e3L;
        ProbeX = AU;
        ProbeVY = 30000;
        IntegrateProbeFrame();
        return std::pair{ProbeX, ProbeVY};
    };
    EXPECT_EQ(frameNear(AU + 1e5L), frameNear(-AU));
    BodyGM[Earth] = GMEarth;
    const auto gravityOn = [] {
        ResetMissionState();
        BodyGM[Sun] = GMSun;
        BodyGM[Earth] = GMEarth;
        BodyX[Earth] = AU + 1e5L;
        ProbeX = AU;
        ProbeVY = 30000;
        IntegrateProbeFrame();
        return ProbeX;
    };
    EXPECT_NE(gravityOn(), frameNear(-AU).first);
}

TEST_F(Flight, KicksAlongTheVelocity) {
    ProbeVX = 3000;
    ProbeVY = 4000;
    ApplyKick(500);
    EXPECT_NEAR(ProbeVX, 3300, 1e-12L);
    EXPECT_NEAR(ProbeVY, 4400, 1e-12L);
    ApplyKick(-5500);  // a negative increment brakes
    EXPECT_NEAR(ProbeVX, 0, 1e-12L);
    // A probe at rest has no direction: the kick leaves it at rest.
    ProbeVX = ProbeVY = 0;
    ApplyKick(2000);
    EXPECT_EQ(ProbeVX, 0);
    EXPECT_EQ(ProbeVY, 0);
}

TEST_F(Flight, EscapeIncrement) {
    EXPECT_TRUE(EscapesEarth(3153.1L));
    EXPECT_TRUE(EscapesEarth(3720));
    EXPECT_FALSE(EscapesEarth(3153.0999L));
    EXPECT_FALSE(EscapesEarth(2461));
    EXPECT_FALSE(EscapesEarth(std::nanl("")));
}

// The probe leaves 6871 km outside Earth's orbit point along Earth's motion.
TEST_F(Flight, Departure) {
    SimJD = DateToJD(7, 9, 1975);
    ComputePlanets(static_cast<double>(SimJD));
    DeltaV1 = 3720;
    Depart();
    const long double r = std::hypot(ProbeX, ProbeY);
    EXPECT_NEAR(r - PlanetRadius[EarthPlanet], 6871000, 1);
    const long double excess =
        std::sqrt(std::pow(3720 + 7612.199532L, 2) - 2 * 7612.199532L * 7612.199532L);
    EXPECT_NEAR(ProbeSpeed(), excess + PlanetSpeed, 1e-9L);
    EXPECT_NEAR(ProbeVX / ProbeSpeed(), EarthDirX, 1e-15L);
}

// Start 30.08.1975 with Kick 2 planned for 28.06.1976: the run pauses 80
// passes into the planned day, 303 days after the start.
TEST_F(Flight, PausesEightyPassesIntoThePlannedDay) {
    MissionPlan plan = ExampleMissions[0].plan;
    plan.startDate = "30.08.1975";
    plan.kick2Date = {1976, 6, 28};
    const double planned = DateToJD(28, 6, 1976);
    int kick = 0;
    long long passesIntoDay = -1;
    FlyPlan(plan, [&](FlightEvent event, int k) {
        // A pass belongs to the day it starts in (the clock carries rounding).
        const bool inDay = SimJD - FrameDays / 2 > planned;
        if (event == FlightEvent::Pass && inDay && passesIntoDay < 0) passesIntoDay = 0;
        if (event == FlightEvent::Pass && passesIntoDay >= 0) ++passesIntoDay;
        if (event != FlightEvent::KickPause) return true;
        kick = k;
        return false;
    });
    EXPECT_EQ(kick, 2);
    EXPECT_EQ(passesIntoDay, 80);
    EXPECT_NEAR(SimJD, planned + 0.1L, 1e-6L);
    EXPECT_EQ(DaysToMars, 303);
}

// Two planned dates on one day pause once, both tests firing in that pass.
TEST_F(Flight, TwoPlannedDatesOnOneDay) {
    MissionPlan plan = ExampleMissions[0].plan;
    plan.kick3Date = plan.kick2Date;
    std::vector<std::pair<int, long double>> pauses;
    FlyPlan(plan, [&](FlightEvent event, int k) {
        if (event == FlightEvent::KickPause) pauses.emplace_back(k, SimJD);
        return pauses.size() < 2;
    });
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].first, 2);
    EXPECT_EQ(pauses[1].first, 3);
    EXPECT_EQ(pauses[0].second, pauses[1].second);
    EXPECT_EQ(DaysAtMars, 0);
}

TEST_F(Flight, PlannedDatesBehindTheClockNeverPause) {
    SimJD = DateToJD(1, 1, 2000) + 0.1L;
    EXPECT_TRUE(PlannedKickDue(DateToJD(1, 1, 2000)));
    EXPECT_FALSE(PlannedKickDue(DateToJD(31, 12, 1999)));
    EXPECT_FALSE(PlannedKickDue(DateToJD(2, 1, 2000)));
}

TEST_F(Flight, BadPlanTextsAndTooSmallKick) {
    MissionPlan plan = ExampleMissions[2].plan;
    plan.kick3Speed = "-2311x";
    const auto message = [&] {
        try {
            FlyPlan(plan, [](FlightEvent, int) { return false; });
        } catch (const plat::Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(), "'-2311x' ist kein gültiger Gleitkommawert");
    plan = ExampleMissions[2].plan;
    plan.kick1Speed = "2461";
    EXPECT_NE(message().find("3153,1"), std::string::npos);
}

TEST_F(Flight, RunEndsAtTheEndOfTheCalendarSpan) {
    SimJD = RunEndJD - FrameDays;
    EXPECT_FALSE(RunOver());
    AdvanceClock();
    EXPECT_TRUE(RunOver());
    EXPECT_EQ(FrameCount, 1);
}

// Every example mission reaches Mars and comes back: between the Kick 2 and
// Kick 3 pauses the probe stays near Mars, and after Kick 3 it passes the
// Earth closely.
class ExampleMissionFlight : public Flight, public ::testing::WithParamInterface<int> {};

TEST_P(ExampleMissionFlight, ReachesMarsAndReturns) {
    int phase = 1;
    long double farthestAtMars = 0, closestToEarth = HUGE_VALL;
    double stopAt = 0;
    FlyPlan(ExampleMissions[GetParam() - 1].plan, [&](FlightEvent event, int kick) {
        if (event == FlightEvent::KickPause) {
            phase = kick;
            if (kick == 4) stopAt = static_cast<double>(SimJD) + 30;
            return true;
        }
        if (event != FlightEvent::Pass) return true;
        if (phase == 2) farthestAtMars = std::fmax(farthestAtMars, ProbeDistance(Mars));
        if (phase >= 3) closestToEarth = std::fmin(closestToEarth, ProbeDistance(Earth));
        return !(phase == 4 && SimJD >= stopAt);
    });
    EXPECT_EQ(phase, 4);
    EXPECT_GT(farthestAtMars, 0);
    EXPECT_LT(farthestAtMars, 3e8L);
    EXPECT_LT(closestToEarth, 5e7L);
}

INSTANTIATE_TEST_SUITE_P(AllNine, ExampleMissionFlight, ::testing::Range(1, 10));

}  // namespace
