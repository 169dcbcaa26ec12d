#pragma once
// Sine and cosine of a binary128 angle to the x87 real's precision, for a
// target without the x87 unit's fsincos (WebAssembly), where the library's
// binary128 functions are several times slower than needed. Within a few
// units in the last place of the x87 real, as fsincos is for the model's
// angles, or within 2^-140 where a result is that small (pi/2 is taken to
// 163 bits, so next to its multiples the error is absolute); beyond 2^20 rad
// and for infinities and NaN, the library answers.
//
// The angle less the nearest multiple of pi/2, in binary128 with pi/2 in
// three parts (Cody and Waite), is r in [-pi/4, pi/4]; r = j/64 + s with
// |s| <= 1/128, and sin(r) and cos(r) come from a table of sin(j/64) and
// cos(j/64) and the first terms of the Taylor series of sin(s) and cos(s)
// in the software extended real.
#include <cmath>

#include "numeric/soft_extended.h"

namespace numeric {

#if LDBL_MANT_DIG == 113
inline Binary128 LibrarySin(Binary128 x) {
    return std::sin(x);
}
inline Binary128 LibraryCos(Binary128 x) {
    return std::cos(x);
}
#else
extern "C" __float128 sinq(__float128);  // libquadmath
extern "C" __float128 cosq(__float128);
inline Binary128 LibrarySin(Binary128 x) {
    return sinq(x);
}
inline Binary128 LibraryCos(Binary128 x) {
    return cosq(x);
}
#endif

struct SineAndCosine {
    Binary128 sin, cos;
};

namespace detail {

constexpr int TableSteps = 64;     // points per radian
constexpr int TableHalfSize = 51;  // pi/4 * 64 = 50.3

struct SineTable {
    SoftExtended sin[2 * TableHalfSize + 1], cos[2 * TableHalfSize + 1];
    // The Taylor coefficients -1/3!, 1/5!, -1/7! and -1/2!, 1/4!, -1/6!.
    SoftExtended s3, s5, s7, c2, c4, c6;
};

inline const SineTable& Table() {
    static const SineTable table = [] {
        SineTable t;
        for (int j = -TableHalfSize; j <= TableHalfSize; ++j) {
            const Binary128 a = Binary128(j) / TableSteps;
            t.sin[j + TableHalfSize] = LibrarySin(a);
            t.cos[j + TableHalfSize] = LibraryCos(a);
        }
        t.s3 = Binary128(-1) / 6;
        t.s5 = Binary128(1) / 120;
        t.s7 = Binary128(-1) / 5040;
        t.c2 = Binary128(-1) / 2;
        t.c4 = Binary128(1) / 24;
        t.c6 = Binary128(-1) / 720;
        return t;
    }();
    return table;
}

}  // namespace detail

inline SineAndCosine SinCos(Binary128 x) {
    if (!(x > -0x1p20 && x < 0x1p20)) return {LibrarySin(x), LibraryCos(x)};
    if (x == 0) return {x, 1};  // the sine of -0 is -0
    // pi/2 = P1 + P2 + P3 to 163 bits; each part has 53 bits, so q * Pi is
    // exact for |q| < 2^21, and x - q * P1 is exact too.
    constexpr double P1 = 0x1.921fb54442d18p0, P2 = 0x1.1a62633145c07p-54,
                     P3 = -0x1.f1976b7ed8fbcp-110;
    const double q = std::nearbyint(double(x) * 0.63661977236758134308);
    const Binary128 bq = q;
    const Binary128 r = ((x - bq * P1) - bq * P2) - bq * P3;
    const int j = int(std::nearbyint(double(r) * detail::TableSteps));
    // r - j/64 is exact; s is it rounded to the extended real.
    const SoftExtended s = r - Binary128(double(j) / detail::TableSteps);
    // sin s = s - s^3/3! + s^5/5! - s^7/7!, cos s = 1 - s^2/2! + s^4/4! - s^6/6!
    // for |s| <= 1/128: the next terms are below 2^-70 of the first.
    const detail::SineTable& t = detail::Table();
    const SoftExtended s2 = s * s;
    const SoftExtended sinS = s + s * (s2 * (t.s3 + s2 * (t.s5 + s2 * t.s7)));
    const SoftExtended cosS = SoftExtended(1) + s2 * (t.c2 + s2 * (t.c4 + s2 * t.c6));
    const SoftExtended sinJ = t.sin[j + detail::TableHalfSize];
    const SoftExtended cosJ = t.cos[j + detail::TableHalfSize];
    const Binary128 sinR(sinJ * cosS + cosJ * sinS), cosR(cosJ * cosS - sinJ * sinS);
    switch (int(q) & 3) {
        case 0:
            return {sinR, cosR};
        case 1:
            return {cosR, -sinR};
        case 2:
            return {-sinR, -cosR};
        default:
            return {-cosR, sinR};
    }
}

}  // namespace numeric
