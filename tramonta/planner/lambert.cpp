#include "tramonta/planner/lambert.h"

#include <cmath>
#include <numbers>

namespace tramonta {

namespace {

// Stumpff's functions C(z) and S(z) for 0 <= z < 4 pi^2; near 0 from their
// series, where the closed forms lose their digits to cancellation.
struct Stumpff {
    long double c, s;
};
Stumpff StumpffOf(long double z) {
    if (z < 1e-3L)
        return {1.0L / 2 - z / 24 + z * z / 720 - z * z * z / 40320,
                1.0L / 6 - z / 120 + z * z / 5040 - z * z * z / 362880};
    const long double w = std::sqrt(z);
    const SineCosine sc = SinCos(w);
    return {(1 - sc.cos) / z, (w - sc.sin) / (z * w)};
}

}  // namespace

// The universal-variable method (Bate, Mueller and White): the time of
// flight grows with z from the parabola at z = 0 to the full revolution at
// z = 4 pi^2, so bisection finds the z of the given time; f, g and g' of
// that arc give the velocities at its ends.
std::optional<LambertArc> Lambert(Vec2 r1, Vec2 r2, long double seconds, long double mu,
                                  long double sense) {
    const long double n1 = Norm(r1), n2 = Norm(r2);
    const long double cosAngle = Dot(r1, r2) / (n1 * n2);
    const long double sinAngle = (sense < 0 ? -1 : 1) * Cross(r1, r2) / (n1 * n2);
    if (std::fabs(sinAngle) < 1e-9L) return std::nullopt;
    const long double a = sinAngle * std::sqrt(n1 * n2 / (1 - cosAngle));
    const long double rootMu = std::sqrt(mu);
    auto y = [&](long double z, const Stumpff& f) {
        return n1 + n2 + a * (z * f.s - 1) / std::sqrt(f.c);
    };
    auto time = [&](long double z) {
        const Stumpff f = StumpffOf(z);
        const long double yz = y(z, f);
        if (yz < 0) return -1.0L;  // no arc: short of every possible time
        const long double x = std::sqrt(yz / f.c);
        return (x * x * x * f.s + a * std::sqrt(yz)) / rootMu;
    };
    if (time(0) >= seconds) return std::nullopt;
    long double lo = 0, hi = 4 * std::numbers::pi_v<long double> * std::numbers::pi_v<long double>;
    for (int i = 0; i < 64; ++i) {
        const long double mid = (lo + hi) / 2;
        (time(mid) < seconds ? lo : hi) = mid;
    }
    const long double z = (lo + hi) / 2;
    const long double yz = y(z, StumpffOf(z));
    const long double f = 1 - yz / n1;
    const long double g = a * std::sqrt(yz / mu);
    const long double gDot = 1 - yz / n2;
    return LambertArc{(1 / g) * (r2 - f * r1), (1 / g) * (gDot * r2 - r1)};
}

}  // namespace tramonta
