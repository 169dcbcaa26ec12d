// The physics of the throw: whole runs from the start state to their end,
// the end tests, the range along the ground, the throttle.
#include "radedi/model/throw_physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "platform/format.h"
#include "radedi/model/unattended_run.h"

namespace radedi {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

class ThrowTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetThrowState(); }

    static void Prepare(long double speedKmh, int heightKm) {
        StartSpeed = speedKmh / KmhFactor;
        StartThrow(heightKm);
    }
    static ThrowResult Throw(long double speedKmh, int heightKm) {
        Prepare(speedKmh, heightKm);
        return RunToEnd();
    }
    static long double Theta() { return std::atan2(PosX, PosY); }
};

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
    EXPECT_LE(Distance, EarthRadius);
    EXPECT_GT(Distance, EarthRadius - 1000.0L);
    EXPECT_GE(Theta(), c.minTheta);
    EXPECT_LE(Theta(), c.maxTheta);
    EXPECT_EQ(LandingRange(), std::fabs(Distance * Theta()) / 1000.0L);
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
    EXPECT_EQ(PosX, 0.0L);
    EXPECT_EQ(LandingRange(), 0.0L);
    EXPECT_EQ(RangeText(LandingRange()), "Wurfweite = 0 Km");
}

TEST_F(ThrowTest, StartValuesShowRangeAndFinalReadouts) {
    Throw(20000.0L, 400);
    const long double range = LandingRange();
    EXPECT_EQ(RangeText(range), "Wurfweite = " + plat::FloatToStrF(range, 6, 0) + " Km");
    EXPECT_GT(range, 1000.0L);
    const Readouts text = CurrentReadouts();
    EXPECT_EQ(text.distanceKm.Text(), plat::FloatToStrF(Distance / 1000.0L, 9, 0));
    EXPECT_NEAR(plat::StrToFloat(text.distanceKm.Text()), 6378.0L, 1.0L);
    EXPECT_NEAR(plat::StrToFloat(text.speedKmh.Text()), Speed * 3.6L, 0.5L);
    EXPECT_NEAR(plat::StrToFloat(text.speedMs.Text()), Speed, 0.5L);
    EXPECT_EQ(text.speedMs.Text().find(','), std::string::npos);  // no decimals
}

TEST_F(ThrowTest, NegativeSpeedMirrorsThePositiveOne) {
    for (long double kmh : {20000.0L, 27000.0L}) {
        ResetThrowState();
        const ThrowResult forward = Throw(kmh, 400);
        const long double x = PosX, y = PosY, range = LandingRange();
        ResetThrowState();
        const ThrowResult backward = Throw(-kmh, 400);
        EXPECT_EQ(backward.steps, forward.steps) << kmh;
        EXPECT_EQ(PosX, -x) << kmh;
        EXPECT_EQ(PosY, y) << kmh;
        EXPECT_EQ(LandingRange(), range) << kmh;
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
        PosX = d * std::sin(rad);
        PosY = d * std::cos(rad);
        Distance = d;
        const long double expected = d * (c.arcDegrees * kPi / 180.0L) / 1000.0L;
        EXPECT_NEAR(LandingRange(), expected, 1e-9L) << c.degrees;
        EXPECT_LE(LandingRange(), kPi * 6378.0L) << c.degrees;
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
        Distance = c.distance;
        SimTime = c.simTime;
        EXPECT_EQ(TestThrowEnd(), c.expected) << double(c.distance) << " " << double(c.simTime);
    }
}

TEST_F(ThrowTest, CircularOrbitKeepsItsDistanceForTenRevolutions) {
    const long double r0 = EarthRadius + 400000.0L;
    Prepare(std::sqrt(EarthGM / r0) * KmhFactor, 400);
    long double lowest = Distance, highest = Distance;
    int revolutions = 0;
    long double lastX = PosX;
    while (revolutions < 10) {
        StepThrow();
        ASSERT_EQ(TestThrowEnd(), ThrowEnd::None);
        lowest = std::min(lowest, Distance);
        highest = std::max(highest, Distance);
        // Clockwise on the screen: x turns from negative to positive above the centre.
        if (lastX < 0 && PosX >= 0 && PosY > 0) ++revolutions;
        lastX = PosX;
    }
    EXPECT_GT(lowest, r0 - 1000.0L);
    EXPECT_LT(highest, r0 + 1000.0L);
}

TEST_F(ThrowTest, OnePercentAboveEscapeSpeedStillRecedesAfterAMillionSeconds) {
    const long double r0 = EarthRadius + 400000.0L;
    const long double kmh = 1.01L * std::sqrt(2.0L * EarthGM / r0) * KmhFactor;
    EXPECT_NEAR(kmh, 39440.0L, 10.0L);
    Prepare(kmh, 400);
    long double halfWay = 0.0L;
    for (long long step = 1; step <= 5000000; ++step) {
        StepThrow();
        ASSERT_EQ(TestThrowEnd(), ThrowEnd::None) << step;
        if (step == 2500000) halfWay = Distance;
    }
    EXPECT_NEAR(SimTime, 1e6L, 1e-3L);
    EXPECT_GT(Distance, halfWay);
    EXPECT_GT(PosX * VelX + PosY * VelY, 0.0L);  // radial velocity outwards
}

TEST_F(ThrowTest, AbsurdSpeedRunsToTheTimeLimit) {
    Prepare(1e30L, 400);
    for (int i = 0; i < 1000; ++i) StepThrow();
    ASSERT_EQ(TestThrowEnd(), ThrowEnd::None);
    SimTime = TimeLimit - 1.0L;
    EXPECT_EQ(RunToEnd().end, ThrowEnd::TimeUp);
    for (long double v : {PosX, PosY, VelX, VelY, Speed, AccX, AccY, Distance})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(Speed, 1e29L);
}

TEST(ThrottleTest, PassesGrowExponentiallyAsTheSpeedBarFalls) {
    struct {
        double step;
        int position;
        long double bound;  // ln(1 + passes * step) reaches (100 - position) / 20
    } cases[] = {{0.001, 100, 0.0L},
                 {0.001, 80, 1.0L},
                 {0.001, 50, 2.5L},
                 {0.016, 50, 2.5L},
                 {0.004, 65, 1.75L}};
    for (const auto& c : cases) {
        const long long expected =
            std::max(1LL, static_cast<long long>(std::ceil((std::exp(c.bound) - 1) / c.step)));
        EXPECT_NEAR(ThrottlePasses(c.step, c.position, 100), expected, 1)
            << c.step << " at " << c.position;
    }
}

}  // namespace
}  // namespace radedi
