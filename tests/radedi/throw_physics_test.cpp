// The physics of the throw: whole runs from the start state to their end,
// the end tests, the range along the ground, the throttle.
#include "radedi/model/throw_physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

#include "../near.h"
#include "platform/format.h"
#include "radedi/model/unattended_run.h"

namespace radedi {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Each test has its own throw, at its program-start values.
class ThrowTest : public ::testing::Test {
  protected:
    void Prepare(long double speedKmh, int heightKm) {
        state.StartSpeed = speedKmh / KmhFactor;
        StartThrow(state, heightKm);
    }
    ThrowResult Throw(long double speedKmh, int heightKm) {
        Prepare(speedKmh, heightKm);
        return RunToEnd(state);
    }
    long double Theta() const { return std::atan2(state.PosX, state.PosY); }

    ThrowState state;
};

// A throw fast enough to orbit keeps its angular momentum about the Earth's
// centre to the rounding (the pull lies along the position, whatever
// distance it is taken from), and its energy swings with the step, never
// growing (6e-6 measured): ten rounds of the orbit.
TEST_F(ThrowTest, AnOrbitKeepsItsEnergyAndAngularMomentum) {
    Prepare(28000, 400);
    const auto energy = [this] {
        return (state.VelX * state.VelX + state.VelY * state.VelY) / 2 -
               EarthGM / std::hypot(state.PosX, state.PosY);
    };
    const auto momentum = [this] { return state.PosX * state.VelY - state.PosY * state.VelX; };
    const long double e0 = energy(), h0 = momentum();
    long double worstEnergy = 0, worstMomentum = 0, turned = 0, lastTheta = 0;
    while (turned < 10 * 2 * kPi) {
        StepThrow(state);
        ASSERT_EQ(TestThrowEnd(state), ThrowEnd::None);
        const long double theta = Theta();
        turned += std::remainder(theta - lastTheta, 2 * kPi);
        lastTheta = theta;
        worstEnergy = std::max(worstEnergy, std::fabs((energy() - e0) / e0));
        worstMomentum = std::max(worstMomentum, std::fabs((momentum() - h0) / h0));
    }
    EXPECT_LT(worstEnergy, 1e-4L);
    EXPECT_LT(worstMomentum, 1e-15L);
}

struct LandingCase {
    const char* name;
    long double speedKmh;
    int heightKm;
    std::optional<long long> steps;  // exact step count where known
    long double minTheta, maxTheta;  // landing angle at the centre, radians
};

void PrintTo(const LandingCase& c, std::ostream* os) {
    *os << c.name;
}

class LandingTest : public ThrowTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, LandsJustBelowTheGroundWhereExpected) {
    const LandingCase& c = GetParam();
    const ThrowResult r = Throw(c.speedKmh, c.heightKm);
    ASSERT_EQ(r.end, ThrowEnd::Landed);
    if (c.steps) {
        EXPECT_EQ(r.steps, *c.steps);
    }
    // The last step crossed the ground: less than one step's drop below it.
    EXPECT_LE(state.Distance, EarthRadius);
    EXPECT_GT(state.Distance, EarthRadius - 1000.0L);
    EXPECT_GE(Theta(), c.minTheta);
    EXPECT_LE(Theta(), c.maxTheta);
    // The arc along the ground, the last step's drop of under 1 km aside.
    EXPECT_NEAR_EXTENDED(LandingRange(state), EarthRadius / 1000 * std::fabs(Theta()),
                         std::fabs(Theta()) + 1e-9L);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, LandingTest,
    ::testing::Values(
        // Straight down 1 km: about sqrt(2 * 1000 / 9.8) = 14.3 s.
        LandingCase{"FallFromOneKm", 0.0L, 1, 71, 0.0L, 0.0L},
        // The start values of the window land within the first quarter turn.
        LandingCase{"StartValues", 20000.0L, 400, std::nullopt, 0.01L, kPi / 2},
        // Going the other way round lands at a negative angle.
        LandingCase{"BackwardsStartValues", -20000.0L, 400, std::nullopt, -kPi / 2, -0.01L},
        // Just below the speed that grazes the ground opposite the start.
        LandingCase{"NearlyHalfWay", 27000.0L, 400, std::nullopt, kPi / 2, kPi}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrowTest, FallStraightDownHasRangeZero) {
    Throw(0.0L, 1);
    EXPECT_EQ(state.PosX, 0.0L);
    EXPECT_EQ(LandingRange(state), 0.0L);
    EXPECT_EQ(RangeText(LandingRange(state)), "Wurfweite = 0 Km");
}

TEST_F(ThrowTest, StartValuesShowRangeAndFinalReadouts) {
    Throw(20000.0L, 400);
    const long double range = LandingRange(state);
    // Whole kilometres: "Wurfweite = 2387 Km".
    const std::string shown = RangeText(range);
    ASSERT_EQ(shown.rfind("Wurfweite = ", 0), 0u) << shown;
    ASSERT_EQ(shown.substr(shown.size() - 3), " Km") << shown;
    const std::string number = shown.substr(12, shown.size() - 15);
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << shown;
    EXPECT_NEAR_EXTENDED(plat::StrToFloat(number), range, 0.5L);
    EXPECT_GT(range, 1000.0L);
    const Readouts text = CurrentReadouts(state);
    EXPECT_NEAR_EXTENDED(plat::StrToFloat(text.distanceKm.Text()), 6378.0L, 1.0L);
    EXPECT_NEAR_EXTENDED(plat::StrToFloat(text.speedKmh.Text()), state.Speed * 3.6L, 0.5L);
    EXPECT_NEAR_EXTENDED(plat::StrToFloat(text.speedMs.Text()), state.Speed, 0.5L);
    EXPECT_EQ(text.speedMs.Text().find(','), std::string::npos);  // no decimals
}

TEST_F(ThrowTest, NegativeSpeedMirrorsThePositiveOne) {
    for (long double kmh : {20000.0L, 27000.0L}) {
        state = ThrowState{};
        const ThrowResult forward = Throw(kmh, 400);
        const long double x = state.PosX, y = state.PosY, range = LandingRange(state);
        state = ThrowState{};
        const ThrowResult backward = Throw(-kmh, 400);
        EXPECT_EQ(backward.steps, forward.steps) << kmh;
        EXPECT_EQ(state.PosX, -x) << kmh;
        EXPECT_EQ(state.PosY, y) << kmh;
        EXPECT_EQ(LandingRange(state), range) << kmh;
    }
}

TEST_F(ThrowTest, RangeIsTheShorterArc) {
    struct {
        long double degrees;  // landing angle from the start direction
        long double arcDegrees;
    } cases[] = {{30, 30}, {-30, 30}, {179, 179}, {181, 179}, {200, 160}, {-200, 160}, {270, 90}};
    const long double d = EarthRadius - 300.0L;
    for (const auto& c : cases) {
        const long double rad = c.degrees * kPi / 180.0L;
        state.PosX = d * std::sin(rad);
        state.PosY = d * std::cos(rad);
        state.Distance = d;
        const long double expected = d * (c.arcDegrees * kPi / 180.0L) / 1000.0L;
        EXPECT_NEAR_EXTENDED(LandingRange(state), expected, 1e-9L) << c.degrees;
        EXPECT_LE(LandingRange(state), kPi * 6378.0L) << c.degrees;
    }
}

TEST_F(ThrowTest, EndTestsTakeLandingFirstAndTimeOnlyAboveTheLimit) {
    struct {
        long double distance, simTime;
        ThrowEnd expected;
    } cases[] = {
        {EarthRadius + 1.0L, 0.0L, ThrowEnd::None},
        {EarthRadius, 0.0L, ThrowEnd::Landed},
        {EarthRadius + 1.0L, TimeLimit, ThrowEnd::None},
        {EarthRadius + 1.0L, std::nextafter(TimeLimit, 3e7L), ThrowEnd::TimeUp},
        {EarthRadius + 1.0L, StopTime, ThrowEnd::TimeUp},
        {EarthRadius - 1.0L, StopTime, ThrowEnd::Landed},
    };
    for (const auto& c : cases) {
        state.Distance = c.distance;
        state.SimTime = c.simTime;
        EXPECT_EQ(TestThrowEnd(state), c.expected)
            << double(c.distance) << " " << double(c.simTime);
    }
}

TEST_F(ThrowTest, CircularOrbitKeepsItsDistanceForTenRevolutions) {
    const long double r0 = EarthRadius + 400000.0L;
    Prepare(std::sqrt(EarthGM / r0) * KmhFactor, 400);
    long double lowest = state.Distance, highest = state.Distance;
    int revolutions = 0;
    long double lastX = state.PosX;
    while (revolutions < 10) {
        StepThrow(state);
        ASSERT_EQ(TestThrowEnd(state), ThrowEnd::None);
        lowest = std::min(lowest, state.Distance);
        highest = std::max(highest, state.Distance);
        // Clockwise on the screen: x turns from negative to positive above the centre.
        if (lastX < 0 && state.PosX >= 0 && state.PosY > 0) ++revolutions;
        lastX = state.PosX;
    }
    EXPECT_GT(lowest, r0 - 1000.0L);
    EXPECT_LT(highest, r0 + 1000.0L);
}

TEST_F(ThrowTest, OnePercentAboveEscapeSpeedStillRecedesAfterAMillionSeconds) {
    const long double r0 = EarthRadius + 400000.0L;
    const long double kmh = 1.01L * std::sqrt(2.0L * EarthGM / r0) * KmhFactor;
    EXPECT_NEAR_EXTENDED(kmh, 39440.0L, 10.0L);
    Prepare(kmh, 400);
    long double halfWay = 0.0L;
    for (long long step = 1; step <= 5000000; ++step) {
        StepThrow(state);
        ASSERT_EQ(TestThrowEnd(state), ThrowEnd::None) << step;
        if (step == 2500000) halfWay = state.Distance;
    }
    EXPECT_NEAR_EXTENDED(state.SimTime, 1e6L, 1e-3L);
    EXPECT_GT(state.Distance, halfWay);
    EXPECT_GT(state.PosX * state.VelX + state.PosY * state.VelY, 0.0L);  // radial velocity outwards
}

TEST_F(ThrowTest, AbsurdSpeedRunsToTheTimeLimit) {
    Prepare(1e30L, 400);
    for (int i = 0; i < 1000; ++i) StepThrow(state);
    ASSERT_EQ(TestThrowEnd(state), ThrowEnd::None);
    state.SimTime = TimeLimit - 1.0L;
    EXPECT_EQ(RunToEnd(state).end, ThrowEnd::TimeUp);
    for (long double v : {state.PosX, state.PosY, state.VelX, state.VelY, state.Speed, state.AccX,
                          state.AccY, state.Distance})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(state.Speed, 1e29L);
}

// A fresh object holds the program-start values; a copy is a snapshot that
// goes on as the original does.
TEST(ThrowStateTest, ResetIsAFreshObjectAndASnapshotIsACopy) {
    ThrowState s;
    s.StartSpeed = 20000.0L / KmhFactor;
    StartThrow(s, 400);
    for (int i = 0; i < 100; ++i) StepThrow(s);
    ThrowState snapshot = s;
    StepThrow(s);
    EXPECT_LT(snapshot.SimTime, s.SimTime);
    StepThrow(snapshot);
    for (auto member : {&ThrowState::SimTime, &ThrowState::PosX, &ThrowState::PosY,
                        &ThrowState::VelX, &ThrowState::VelY, &ThrowState::Speed, &ThrowState::AccX,
                        &ThrowState::AccY, &ThrowState::Distance})
        EXPECT_EQ(snapshot.*member, s.*member);

    s.Paused = true;
    s = ThrowState{};
    for (long double v : {s.SimTime, s.TimeStep, s.PosX, s.PosY, s.VelX, s.VelY, s.Speed, s.AccX,
                          s.AccY, s.Distance, s.StartSpeed})
        EXPECT_EQ(v, 0.0L);
    EXPECT_FALSE(s.Paused);
}

// Every throw has its own state, so throws on threads side by side end
// exactly as they do one after another.
TEST(ThrowStateTest, ThrowsOnThreadsEndAsOneAfterAnother) {
    const long double speedsKmh[] = {0.0L, 20000.0L, -20000.0L, 27000.0L};
    const auto run = [](long double kmh) {
        ThrowState s;
        s.StartSpeed = kmh / KmhFactor;
        StartThrow(s, 400);
        RunToEnd(s);
        return s;
    };
    std::vector<ThrowState> alone, together(std::size(speedsKmh));
    for (long double kmh : speedsKmh) alone.push_back(run(kmh));
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < together.size(); ++i)
            threads.emplace_back([&, i] { together[i] = run(speedsKmh[i]); });
    }
    for (std::size_t i = 0; i < together.size(); ++i) {
        EXPECT_EQ(together[i].SimTime, alone[i].SimTime) << i;
        EXPECT_EQ(together[i].PosX, alone[i].PosX) << i;
        EXPECT_EQ(together[i].PosY, alone[i].PosY) << i;
        EXPECT_EQ(together[i].Speed, alone[i].Speed) << i;
    }
}

// The least number of passes n >= 1 with ln(1 + n step) >= (100 - position)
// / 20, worked out by hand: (e - 1) / 0.001 = 1718.3 at position 80,
// (e^2.5 - 1) / 0.001 = 11182.5 at 50, (e^1.75 - 1) / 0.004 = 1188.7 at 65, (e^0.05 - 1) / 0.001
// = 51.3 at 99.
TEST(ThrottleTest, PassesGrowExponentiallyAsTheSpeedBarFalls) {
    struct {
        double step;
        int position;
        long long passes;
    } cases[] = {{0.001, 100, 1},  {0.001, 80, 1719}, {0.001, 50, 11183},
                 {0.016, 50, 699}, {0.004, 65, 1189}, {0.001, 99, 52}};
    for (const auto& c : cases) {
        EXPECT_EQ(ThrottlePasses(c.step, c.position, 100), c.passes)
            << c.step << " at " << c.position;
    }
}

}  // namespace
}  // namespace radedi
