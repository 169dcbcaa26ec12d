// The flight model: frames, kicks, the departure, the planned-kick pauses and
// whole example missions flown without a window.
#include "tramonta/model/flight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../near.h"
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
    m.BodyGM[Sun] = m.BodyGM[Mars] = 0;
    m.ProbeX = 1e11L;
    m.ProbeVX = 1;
    m.ProbeVY = -3;
    IntegrateProbeFrame(m);
    EXPECT_EQ(m.ProbeX, 1e11L + 108);
    EXPECT_EQ(m.ProbeY, -324);
}

// Velocity first, then the position with the new velocity.
TEST_F(Flight, SemiImplicitEulerTowardsTheSun) {
    m.BodyGM[Mars] = 0;
    m.ProbeX = AU;
    const long double a = GMSun / (AU * AU);
    long double vx = 0, x = AU;
    for (int i = 0; i < 27; ++i) {
        const long double d = std::fabs(x);
        vx = -(a * AU * AU / (d * d)) * 4 + vx;
        x = vx * 4 + x;
    }
    IntegrateProbeFrame(m);
    EXPECT_NEAR_EXTENDED(m.ProbeVX, vx, 1e-12L);
    EXPECT_NEAR_EXTENDED(m.ProbeX, x, 1e-3L);  // the explicit form would be metres away
    EXPECT_LT(m.ProbeVX, 0);
}

// Under the Sun alone the probe's angular momentum about it is kept to the
// rounding: velocity first and then the position with the new velocity
// turns x × v by dt x × a, zero for a pull along x. The energy is not kept
// but swings with the step, never growing: by dt |v| |a| / |E| = 2e-6 at
// most over a transfer orbit (1.4e-7 measured). Half the transfer to Mars,
// 130 days.
TEST_F(Flight, UnderTheSunAloneEnergyAndAngularMomentumAreKept) {
    m.BodyGM[Mars] = 0;
    m.ProbeX = AU;
    m.ProbeVY = 32730;  // the near point of an ellipse reaching out to Mars
    const auto energy = [this] {
        const long double r = std::hypot(m.ProbeX, m.ProbeY);
        return (m.ProbeVX * m.ProbeVX + m.ProbeVY * m.ProbeVY) / 2 - GMSun / r;
    };
    const auto momentum = [this] { return m.ProbeX * m.ProbeVY - m.ProbeY * m.ProbeVX; };
    const long double e0 = energy(), h0 = momentum();
    long double worstEnergy = 0, worstMomentum = 0;
    for (int frame = 0; frame < 130 * 800; ++frame) {
        IntegrateProbeFrame(m);
        if (frame % 800 != 0) continue;
        worstEnergy = std::max(worstEnergy, std::fabs((energy() - e0) / e0));
        worstMomentum = std::max(worstMomentum, std::fabs((momentum() - h0) / h0));
    }
    EXPECT_GT(std::hypot(m.ProbeX, m.ProbeY), 1.3L * AU);  // it did fly out
    EXPECT_LT(worstEnergy, 1e-6L);
    EXPECT_LT(worstMomentum, 1e-15L);
}

// The Earth attracts nothing while its parameter is 0.
TEST_F(Flight, EarthWithoutGravityDoesNotDeflect) {
    const auto frameNear = [this](long double earthX) {
        m = MissionState{};
        m.BodyGM[Sun] = GMSun;
        m.BodyX[Earth] = earthX;
        m.BodyY[Earth] = 1e3L;
        m.ProbeX = AU;
        m.ProbeVY = 30000;
        IntegrateProbeFrame(m);
        return std::pair{m.ProbeX, m.ProbeVY};
    };
    EXPECT_EQ(frameNear(AU + 1e5L), frameNear(-AU));
    m.BodyGM[Earth] = GMEarth;
    const auto gravityOn = [this] {
        m = MissionState{};
        m.BodyGM[Sun] = GMSun;
        m.BodyGM[Earth] = GMEarth;
        m.BodyX[Earth] = AU + 1e5L;
        m.ProbeX = AU;
        m.ProbeVY = 30000;
        IntegrateProbeFrame(m);
        return m.ProbeX;
    };
    EXPECT_NE(gravityOn(), frameNear(-AU).first);
}

TEST_F(Flight, KicksAlongTheVelocity) {
    m.ProbeVX = 3000;
    m.ProbeVY = 4000;
    ApplyKick(m, 500);
    EXPECT_NEAR_EXTENDED(m.ProbeVX, 3300, 1e-12L);
    EXPECT_NEAR_EXTENDED(m.ProbeVY, 4400, 1e-12L);
    ApplyKick(m, -5500);  // a negative increment brakes
    EXPECT_NEAR_EXTENDED(m.ProbeVX, 0, 1e-12L);
    // A probe at rest has no direction: the kick leaves it at rest.
    m.ProbeVX = m.ProbeVY = 0;
    ApplyKick(m, 2000);
    EXPECT_EQ(m.ProbeVX, 0);
    EXPECT_EQ(m.ProbeVY, 0);
}

// Kick 1 departs from at least the escape increment on; below it (or with
// no number) nothing is placed.
TEST_F(Flight, EscapeIncrement) {
    m.SimJD = DateToJD(7, 9, 1975);
    ComputePlanets(m, static_cast<double>(m.SimJD));
    for (long double kick1 : {3153.1L, 3720.0L}) {
        EXPECT_TRUE(Depart(m, kick1)) << static_cast<double>(kick1);
        EXPECT_NE(m.ProbeX, 0);
    }
    for (long double kick1 : {3153.0999L, 2461.0L, std::nanl("")}) {
        m.ProbeX = 0;
        EXPECT_FALSE(Depart(m, kick1)) << static_cast<double>(kick1);
        EXPECT_EQ(m.ProbeX, 0);
    }
}

// The probe leaves 6871 km outside Earth's orbit point along Earth's motion.
TEST_F(Flight, Departure) {
    m.SimJD = DateToJD(7, 9, 1975);
    ComputePlanets(m, static_cast<double>(m.SimJD));
    ASSERT_TRUE(Depart(m, 3720));
    EXPECT_EQ(m.DeltaV1, 3720);
    const long double r = std::hypot(m.ProbeX, m.ProbeY);
    EXPECT_NEAR_EXTENDED(r - m.PlanetRadius[EarthPlanet], 6871000, 1);
    const long double excess =
        std::sqrt(std::pow(3720 + 7612.199532L, 2) - 2 * 7612.199532L * 7612.199532L);
    EXPECT_NEAR_EXTENDED(ProbeSpeed(m), excess + m.PlanetSpeed, 1e-9L);
    EXPECT_NEAR_EXTENDED(m.ProbeVX / ProbeSpeed(m), m.EarthDirX, 1e-15L);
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
    FlyPlan(m, plan, [&](FlightEvent event, int k) {
        // A pass belongs to the day it starts in (the clock carries rounding).
        const bool inDay = m.SimJD - FrameDays / 2 > planned;
        if (event == FlightEvent::Pass && inDay && passesIntoDay < 0) passesIntoDay = 0;
        if (event == FlightEvent::Pass && passesIntoDay >= 0) ++passesIntoDay;
        if (event != FlightEvent::KickPause) return true;
        kick = k;
        return false;
    });
    EXPECT_EQ(kick, 2);
    EXPECT_EQ(passesIntoDay, 80);
    EXPECT_NEAR_EXTENDED(m.SimJD, planned + 0.1L, 1e-6L);
    EXPECT_EQ(m.DaysToMars, 303);
}

// Two planned dates on one day pause once, both tests firing in that pass.
TEST_F(Flight, TwoPlannedDatesOnOneDay) {
    MissionPlan plan = ExampleMissions[0].plan;
    plan.kick3Date = plan.kick2Date;
    std::vector<std::pair<int, long double>> pauses;
    FlyPlan(m, plan, [&](FlightEvent event, int k) {
        if (event == FlightEvent::KickPause) pauses.emplace_back(k, m.SimJD);
        return pauses.size() < 2;
    });
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].first, 2);
    EXPECT_EQ(pauses[1].first, 3);
    EXPECT_EQ(pauses[0].second, pauses[1].second);
    EXPECT_EQ(m.DaysAtMars, 0);
}

TEST_F(Flight, PlannedDatesBehindTheClockNeverPause) {
    m.SimJD = DateToJD(1, 1, 2000) + 0.1L;
    EXPECT_TRUE(PlannedKickDue(m, DateToJD(1, 1, 2000)));
    EXPECT_FALSE(PlannedKickDue(m, DateToJD(31, 12, 1999)));
    EXPECT_FALSE(PlannedKickDue(m, DateToJD(2, 1, 2000)));
}

TEST_F(Flight, BadPlanTextsAndTooSmallKick) {
    MissionPlan plan = ExampleMissions[2].plan;
    plan.kick3Speed = "-2311x";
    const auto message = [&] {
        try {
            FlyPlan(m, plan, [](FlightEvent, int) { return false; });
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
    m.SimJD = RunEndJD - FrameDays;
    EXPECT_FALSE(RunOver(m));
    AdvanceClock(m);
    EXPECT_TRUE(RunOver(m));
    EXPECT_EQ(m.FrameCount, 1);
    // The last date a run shows is one the calendar has.
    EXPECT_EQ(JDToDateText(static_cast<double>(m.SimJD)), "28.02.2100");
}

// Every example mission reaches Mars and comes back: between the Kick 2 and
// Kick 3 pauses the probe stays near Mars, and after Kick 3 it passes the
// Earth closely.
class ExampleMissionFlight : public Flight, public ::testing::WithParamInterface<int> {};

TEST_P(ExampleMissionFlight, ReachesMarsAndReturns) {
    int phase = 1;
    long double farthestAtMars = 0, closestToEarth = HUGE_VALL;
    double stopAt = 0;
    FlyPlan(m, ExampleMissions[GetParam() - 1].plan, [&](FlightEvent event, int kick) {
        if (event == FlightEvent::KickPause) {
            phase = kick;
            if (kick == 4) stopAt = static_cast<double>(m.SimJD) + 30;
            return true;
        }
        if (event != FlightEvent::Pass) return true;
        if (phase == 2) farthestAtMars = std::fmax(farthestAtMars, ProbeDistance(m, Mars));
        if (phase >= 3) closestToEarth = std::fmin(closestToEarth, ProbeDistance(m, Earth));
        return !(phase == 4 && m.SimJD >= stopAt);
    });
    EXPECT_EQ(phase, 4);
    EXPECT_GT(farthestAtMars, 0);
    EXPECT_LT(farthestAtMars, 3e8L);
    EXPECT_LT(closestToEarth, 5e7L);
}

INSTANTIATE_TEST_SUITE_P(AllNine, ExampleMissionFlight, ::testing::Range(1, 10));

}  // namespace
