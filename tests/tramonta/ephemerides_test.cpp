#include "tramonta/model/ephemerides.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../near.h"
#include "model_fixture.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_state.h"

using namespace tramonta;

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;

using Ephemerides = ModelTest;

long double AngleBetween(long double a, long double b) {
    long double d = std::fmod(a - b, 2 * kPi);
    if (d > kPi) d -= 2 * kPi;
    if (d < -kPi) d += 2 * kPi;
    return std::fabs(d);
}

// At the Mars oppositions of the years 2003 to 2025 the Sun, the Earth and
// Mars stand in one line: both planets at the same heliocentric longitude.
TEST_F(Ephemerides, MarsOppositionsAgreeWithTheSky) {
    const int oppositions[][3] = {{28, 8, 2003},  {7, 11, 2005}, {24, 12, 2007}, {29, 1, 2010},
                                  {3, 3, 2012},   {8, 4, 2014},  {22, 5, 2016},  {27, 7, 2018},
                                  {13, 10, 2020}, {8, 12, 2022}, {16, 1, 2025}};
    for (const auto& o : oppositions) {
        ComputePlanets(m, DateToJD(o[0], o[1], o[2]));
        const long double earth = std::atan2(m.BodyY[Earth], m.BodyX[Earth]);
        const long double mars = std::atan2(m.BodyY[Mars], m.BodyX[Mars]);
        EXPECT_LT(AngleBetween(earth, mars) * 180 / kPi, 0.5L)
            << o[0] << "." << o[1] << "." << o[2];
    }
}

// The Earth's distance from the Sun at its nearest and farthest points of
// published years (the almanac's times in UT, distances in AU): the model's
// mean orbit places the Earth-Moon pair, which the Moon moves some 4,700 km
// (3e-5 AU) about the Earth, and the pair's nearest and farthest points some
// days away from the Earth's own: within 1e-4 AU, and nearest (farthest)
// against a week before and after.
TEST_F(Ephemerides, EarthsNearAndFarPointsAsPublished) {
    struct {
        int day, month, year;
        double hours;
        long double au;
    } apsides[] = {{4, 1, 2006, 15.0, 0.983326979L},
                   {2, 1, 2021, 13 + 51 / 60.0, 0.983257060L},
                   {5, 7, 2021, 22 + 27 / 60.0, 1.016729224L},
                   {4, 1, 2022, 6 + 55 / 60.0, 0.983336539L},
                   {4, 7, 2022, 7 + 11 / 60.0, 1.016715374L}};
    for (const auto& a : apsides) {
        const double jd = DateToJD(a.day, a.month, a.year) + a.hours / 24;
        const auto distance = [this](double at) {
            ComputePlanets(m, at);
            return m.PlanetRadius[EarthPlanet] / AU;
        };
        const long double here = distance(jd);
        EXPECT_NEAR_EXTENDED(here, a.au, 1e-4L) << a.day << "." << a.month << "." << a.year;
        // A near point is nearer than a week on either side, a far point farther.
        const bool near = a.au < 1;
        for (const double side : {-1.0, 1.0}) {
            const long double beside = distance(jd + 7 * side);
            EXPECT_EQ(near ? beside > here : beside < here, true) << a.day << "." << a.month;
        }
    }
}

TEST_F(Ephemerides, OrbitsAngleGrowthAndSpeed) {
    ComputePlanets(m, DateToJD(1, 1, 2000));
    // Earth about 1 AU from the Sun, Mars between perihelion and aphelion.
    EXPECT_NEAR_EXTENDED(m.PlanetRadius[EarthPlanet] / AU, 1.0L, 0.02L);
    EXPECT_GT(m.PlanetRadius[MarsPlanet] / AU, 1.38L);
    EXPECT_LT(m.PlanetRadius[MarsPlanet] / AU, 1.67L);
    // The angle is not reduced: ninety-nine turns per century since 1900.
    EXPECT_GT(m.PlanetAngle[EarthPlanet], 2 * kPi * 99);
    // Vis-viva speed of the Earth, about 29.8 km/s.
    EXPECT_NEAR_EXTENDED(m.PlanetSpeed, 29800.0L, 600.0L);
    const long double angleNow = m.PlanetAngle[EarthPlanet];
    ComputePlanets(m, DateToJD(1, 1, 2000) + 365.25);
    EXPECT_NEAR_EXTENDED(m.PlanetAngle[EarthPlanet] - angleNow, 2 * kPi, 0.01L);
}

// Earth's direction of motion is a unit vector, nearly perpendicular to the
// Sun-Earth line and counter-clockwise.
TEST_F(Ephemerides, EarthDirectionAlongTheOrbit) {
    for (double jd : {DateToJD(7, 9, 1975), DateToJD(9, 6, 2003), DateToJD(1, 4, 2033)}) {
        ComputePlanets(m, jd);
        ComputeEarthDirection(m, jd);
        EXPECT_NEAR_EXTENDED(std::hypot(m.EarthDirX, m.EarthDirY), 1.0L, 1e-15L);
        const long double rx = m.BodyX[Earth] / m.PlanetRadius[EarthPlanet];
        const long double ry = m.BodyY[Earth] / m.PlanetRadius[EarthPlanet];
        EXPECT_LT(std::fabs(rx * m.EarthDirX + ry * m.EarthDirY), 0.02L);
        EXPECT_GT(rx * m.EarthDirY - ry * m.EarthDirX, 0.99L);
    }
}

}  // namespace
