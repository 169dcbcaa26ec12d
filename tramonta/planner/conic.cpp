/*
 * Turns a position and velocity about one attracting body into an orbit, and tells where the probe
 * is at a given time, when it crosses a radius, or which way it escapes. Through derives the
 * orbit's elements once; At and TimesAtRadius then work from them, in seconds after that epoch.
 * The escape calculation stands apart and keeps no state.
 */
#include "tramonta/planner/conic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tramonta/model/extended_trig.h"

namespace tramonta {

namespace {

constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;

// fmod keeps the sign of its argument, so -1 stays -1 and needs a full turn added to land in [0, 2
// pi).
long double Wrapped(long double angle) {
    angle = std::fmod(angle, TwoPi);
    return angle < 0 ? angle + TwoPi : angle;
}

// acos c in [0, pi] as the angle of the point (c, sqrt(1 - c^2)).
long double ArcCosine(long double c) {
    // The product keeps digits near c = 1 and c = -1 that 1 - c^2 would lose.
    return ArcTangent2(std::sqrt((1 - c) * (1 + c)), c);
}

}  // namespace

std::optional<Ellipse> Ellipse::Through(Vec2 r, Vec2 v, long double mu) {
    const long double rn = Norm(r);
    const long double inverseA = 2 / rn - Dot(v, v) / mu;
    if (!(inverseA > 0)) return std::nullopt;
    Ellipse o{};
    o.mu_ = mu;
    o.a_ = 1 / inverseA;
    const Vec2 ev = (1 / mu) * ((Dot(v, v) - mu / rn) * r - Dot(r, v) * v);
    o.e_ = Norm(ev);
    // A near-circle is refused too: its near point has no clear direction, and cosE and sinE below
    // divide by e_.
    if (!(o.e_ > 1e-9L && o.e_ < 1)) return std::nullopt;
    o.omega_ = ArcTangent2(ev.y, ev.x);
    o.sense_ = Cross(r, v) >= 0 ? 1 : -1;
    o.n_ = std::sqrt(mu / (o.a_ * o.a_ * o.a_));
    const long double cosE = (1 - rn / o.a_) / o.e_;
    const long double sinE = Dot(r, v) / (o.e_ * std::sqrt(mu * o.a_));
    const long double E = ArcTangent2(sinE, cosE);
    o.m0_ = E - o.e_ * SinCos(E).sin;
    o.b_ = o.a_ * std::sqrt(1 - o.e_ * o.e_);
    const SineCosine omega = SinCos(o.omega_);
    o.cosOmega_ = omega.cos;
    o.sinOmega_ = omega.sin;
    return o;
}

// Newton's method on Kepler's equation E - e sin E = M.
long double Ellipse::EccentricAnomaly(long double seconds) const {
    const long double M = Wrapped(m0_ + n_ * seconds);
    // On a long ellipse a start at M can overshoot badly close to the near point; pi is the
    // steadier start.
    long double E = e_ < 0.8L ? M : std::numbers::pi_v<long double>;
    for (int i = 0; i < 30; ++i) {
        const SineCosine sc = SinCos(E);
        const long double step = (E - e_ * sc.sin - M) / (1 - e_ * sc.cos);
        E -= step;
        if (std::fabs(step) < 1e-15L) break;
    }
    return E;
}

Ellipse::Motion Ellipse::At(long double seconds) const {
    const long double E = EccentricAnomaly(seconds);
    const SineCosine sc = SinCos(E);
    const long double cosE = sc.cos, sinE = sc.sin;
    const long double rate = n_ / (1 - e_ * cosE);
    return Motion{Turned({a_ * (cosE - e_), sense_ * b_ * sinE}),
                  Turned({-a_ * sinE * rate, sense_ * b_ * cosE * rate})};
}

Vec2 Ellipse::Turned(Vec2 a) const {
    return {cosOmega_ * a.x - sinOmega_ * a.y, sinOmega_ * a.x + cosOmega_ * a.y};
}

std::vector<long double> Ellipse::TimesAtRadius(long double radius) const {
    // Beyond the orbit's reach the apsis nearest the radius stands for both.
    const long double cosE = std::clamp((1 - radius / a_) / e_, -1.0L, 1.0L);
    if (std::isnan(cosE)) return {};
    const long double out = ArcCosine(cosE);
    std::vector<long double> times;
    for (const long double E : {out, TwoPi - out}) {
        const long double M = E - e_ * SinCos(E).sin;
        // Wrapping moves a crossing already past into the next revolution: M = 1 with m0_ = 2
        // gives 2 pi - 1, about 5.28, to divide by n_.
        times.push_back(Wrapped(M - m0_) / n_);
    }
    return times;
}

std::optional<Escape> EscapeAsymptote(Vec2 r, Vec2 v, long double mu) {
    const long double rn = Norm(r);
    const long double energy = Dot(v, v) / 2 - mu / rn;
    if (!(energy > 0)) return std::nullopt;
    const Vec2 ev = (1 / mu) * ((Dot(v, v) - mu / rn) * r - Dot(r, v) * v);
    const long double e = Norm(ev);
    const long double sense = Cross(r, v) >= 0 ? 1 : -1;
    // Far out 1 + e cos(angle) falls to zero, so cos(angle) = -1/e; e = 2 gives 120 degrees from
    // the near point.
    const long double trueAnomaly = ArcCosine(-1 / e);
    return Escape{Rotated((1 / e) * ev, sense * trueAnomaly), std::sqrt(2 * energy)};
}

}  // namespace tramonta
