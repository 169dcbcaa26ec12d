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

// Only the y coordinate carries the inclination; radius and angle are the
// values in the orbit's own plane.
TEST_F(Ephemerides, PositionsFromRadiusAngleAndInclination) {
    ComputePlanets(m, DateToJD(7, 9, 1975));
    for (int planet : {EarthPlanet, MarsPlanet}) {
        const int body = planet == EarthPlanet ? Earth : Mars;
        EXPECT_NEAR_EXTENDED(m.BodyX[body],
                             std::cos(m.PlanetAngle[planet]) * m.PlanetRadius[planet], 1e-5L);
    }
    const long double marsInPlane =
        m.PlanetRadius[MarsPlanet] * std::sin(m.PlanetAngle[MarsPlanet]);
    const long double shortening = m.BodyY[Mars] / marsInPlane;
    EXPECT_NEAR_EXTENDED(shortening, std::cos(1.8541L * kPi / 180), 1e-5L);
    // Visible in the fourth significant digit.
    EXPECT_GT(std::fabs(m.BodyY[Mars] - marsInPlane), 1e-4L * std::fabs(marsInPlane));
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
