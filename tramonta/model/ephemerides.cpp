#include "tramonta/model/ephemerides.h"

#include <cmath>

#include "tramonta/model/extended_trig.h"

namespace tramonta {

namespace {

constexpr ExtendedReal Pi = 3.14159265358979323846264338327950288L;
constexpr ExtendedReal MinusHalfPi = -1.57079632679489661923132169163975144L;
// Mean anomalies use DegToRad, other angles `* Pi / 180`: they round differently; keep each.
constexpr ExtendedReal DegToRad = 0.017453292519943295769L;
// Not `1 / AU`: this rounded value differs in the last bits, and every mission with it.
constexpr ExtendedReal InverseAU = 6.6844919786096254e-12L;

// Mean orbital elements of one planet at T Julian centuries after JD 2415020.
struct Elements {
    ExtendedReal e;  // eccentricity
    ExtendedReal M;  // mean anomaly, degrees, not reduced
    ExtendedReal P;  // longitude of perihelion, degrees
    ExtendedReal I;  // inclination, radians
    ExtendedReal a;  // semi-major axis, metres
};

ExtendedReal Centuries(ExtendedReal jd) {
    return (jd - 2415020) / 36525;
}

Elements EarthElements(ExtendedReal T) {
    return Elements{0.016751L - 0.000042L * T, (T * 35640 + 358.4758L) + 359.0498L * T,
                    0.3228L * T + 101.9191L, (0.0313L * T - 0.0065L) * Pi / 180, AU};
}

Elements MarsElements(ExtendedReal T) {
    return Elements{MarsEccentricity1900 - MarsEccentricityPerCentury * T,
                    (T * 19080 + 319.5294L) + 59.8585L * T, 0.4439L * T + 334.9165L,
                    (1.8541L - 0.0082L * T) * Pi / 180, MarsSemiMajorAxis};
}

// Longitude of perihelion in radians, turned by -pi/2 into the model's axes.
// `* Pi / 180`, not DegToRad: the two round differently.
ExtendedReal PerihelionAngle(ExtendedReal P) {
    return P * Pi / 180 + MinusHalfPi;
}

// Distance and true anomaly from series in the eccentricity, then the
// planet's place in the common plane.
void PlacePlanet(MissionState& m, const Elements& el, int planet, int body) {
    const ExtendedReal e = el.e;
    const ExtendedReal M = el.M * DegToRad;
    // Powers by square-and-multiply, each e^2 and e^4 formed afresh.
    const ExtendedReal e2 = e * e;
    const ExtendedReal e3 = e * (e * e);
    const ExtendedReal e4 = (e * e) * (e * e);
    const ExtendedReal e5 = e * ((e * e) * (e * e));
    const ExtendedReal e6 = (e * e) * ((e * e) * (e * e));
    const ExtendedReal e7 = (e * (e * e)) * ((e * e) * (e * e));

    const auto [t1, t2, t3] = SinCosMultiples(M);  // of M, 2 * M and 3 * M
    const ExtendedReal c1 = (e - 3.0L / 8 * e3) + 5.0L / 192 * e5;
    const ExtendedReal c2 = (1.0L / 2 * e2 - 1.0L / 3 * e4) + 1.0L / 16 * e6;
    const ExtendedReal c3 = 3.0L / 8 * e3 - 45.0L / 128 * e5;
    const ExtendedReal r = el.a * ((((1 + e2 / 2) - c1 * t1.cos) - c2 * t2.cos) - c3 * t3.cos);

    const ExtendedReal s1 = ((2 * e - 1.0L / 4 * e3) + 5.0L / 96 * e5) + 107.0L / 4608 * e7;
    const ExtendedReal s2 = (5.0L / 4 * e2 - 11.0L / 24 * e4) + 17.0L / 192 * e6;
    const ExtendedReal s3 = (13.0L / 12 * e3 - 43.0L / 64 * e5) + 95.0L / 512 * e7;
    const ExtendedReal nu = ((M + s1 * t1.sin) + s2 * t2.sin) + s3 * t3.sin;

    m.PlanetAngle[planet] = PerihelionAngle(el.P) + nu;
    m.PlanetRadius[planet] = r;
    const SineCosine angle = SinCos(m.PlanetAngle[planet]);
    m.BodyX[body] = angle.cos * r;
    m.BodyY[body] = (r * angle.sin) * SinCos(el.I).cos;
    m.PlanetSpeed = numeric::Sqrt((2 / m.PlanetRadius[EarthPlanet] - InverseAU) * m.BodyGM[Sun]);
}

struct PlanePoint {
    ExtendedReal x, y;
};

// Earth's place from Kepler's equation, solved by fixed-point iteration.
PlanePoint EarthKeplerPoint(ExtendedReal t) {
    const Elements el = EarthElements(Centuries(t));
    const ExtendedReal e = el.e;
    const ExtendedReal M = el.M * DegToRad;
    ExtendedReal E = M;
    ExtendedReal previous;
    // The stop test is on the signed difference: an iteration that increases
    // E ends the loop. The cap only guards against a non-finite date.
    int guard = 0;
    do {
        previous = E;
        E = SinCos(previous).sin * e + M;
    } while (!((previous - E) < 1e-7L) && ++guard < 1000);
    const ExtendedReal r = (1 - e * SinCos(E).cos) * AU;
    const SineCosine half = SinCos(E / 2);
    const ExtendedReal nu = 2 * ArcTangent(numeric::Sqrt((e + 1) / (1 - e)) * half.sin / half.cos);
    const ExtendedReal theta = PerihelionAngle(el.P) + nu;
    const SineCosine place = SinCos(theta);
    return PlanePoint{place.cos * r, (r * place.sin) * SinCos(el.I).cos};
}

}  // namespace

void ComputePlanets(MissionState& m, double jd) {
    const ExtendedReal T = Centuries(jd);
    const Elements earth = EarthElements(T);
    const Elements mars = MarsElements(T);
    PlacePlanet(m, earth, EarthPlanet, Earth);
    PlacePlanet(m, mars, MarsPlanet, Mars);
}

void ComputeEarthDirection(MissionState& m, double jd) {
    const ExtendedReal t1 = jd;
    const ExtendedReal t2 = t1 + 0.001L;
    const PlanePoint p1 = EarthKeplerPoint(t1);
    const PlanePoint p2 = EarthKeplerPoint(t2);
    const ExtendedReal dx = p2.x - p1.x;
    const ExtendedReal dy = p2.y - p1.y;
    const ExtendedReal L = numeric::Sqrt(dx * dx + dy * dy);
    m.EarthDirX = dx / L;
    m.EarthDirY = dy / L;
}

}  // namespace tramonta
