// Correctly rounded arc tangent of the x87 extended real, and the angle of a
// point (x, y), Ziv's way as the sine and cosine: fixed point with an error
// bound, a rounding test, and more words when it fails (2, 4, 8, 16).
//
// With a = |y| <= b = |x| (else the two change places and the angle is
// pi/2 less it), t = a/b is in [0, 1]; j/64 is the table point nearest to t
// and
//   atan t = atan(j/64) + atan(d),  d = (t - j/64) / (1 + t j/64)
//                                     = (64 a - j b) / (64 b + j a),
// where numerator and denominator are exact integers (a and b as 64-bit
// significands, b shifted by at most 7 bits when j > 0), so d is one exact
// long division, truncated, and |d| <= 1/128. atan d = d A(d^2) with A the
// series of series_tables.h. Table entry, quotient and products each within
// one ulp: the angle is within 2K + 6 ulps, K terms in the series; the bound
// used is twice that. For j = 0, d = t is kept scaled, so that a small angle
// keeps its relative precision.
#include "numeric/correctly_rounded.h"
#include "numeric/round_to_x87.h"
#include "numeric/series_tables.h"

namespace numeric {
namespace {

using x87::Finite;

struct Ratio {
    u64 num, den;  // significands, num / den in (1/2, 2)
    int shift;     // t = num / den * 2^-shift <= 1
    bool swapped;  // |y| > |x|: the angle is pi/2 - atan t
    bool xNegative, yNegative;
};

template <int N>
bool AngleAt(const Ratio& q, X87& out) {
    const Tables<N>& tables = TablesOf<N>();
    int j = 0;
    if (q.shift <= 7) {
        const u128 den = u128(q.den) << q.shift;
        j = int((u128(q.num) * 2 * TableSteps / den + 1) / 2);
    }
    const u64 seriesError = EvaluationError(tables.arcTangent) + u64(tables.arcTangent.count);
    Fixed<N> angle;
    if (j == 0) {
        // d = t = num/den * 2^-shift, kept as num/den.
        const Fixed<N> d = Quotient<N>(q.num, q.den);
        const int s = q.shift;
        const Fixed<N> w = 2 * s >= 64 * N ? Fixed<N>{} : ShiftRight(d * d, 2 * s);
        const Fixed<N> scaled = d * Evaluate(tables.arcTangent, w);
        if (!q.swapped && !q.xNegative) {
            return RoundTo(scaled, -s, 2 * (seriesError + 3), 0, q.yNegative, out);
        }
        angle = s >= 64 * N ? Fixed<N>{} : ShiftRight(scaled, s);
    } else {
        const u128 den = u128(q.den) << q.shift;
        const u128 num = u128(q.num) * TableSteps;
        const u128 jDen = den * u64(j);
        const bool negative = jDen > num;
        const Fixed<N> d = Quotient<N>(negative ? jDen - num : num - jDen,
                                       den * TableSteps + MulWide(q.num, u64(j)));
        const Fixed<N> atanD = d * Evaluate(tables.arcTangent, d * d);
        angle = negative ? tables.atanJ[j] - atanD : tables.atanJ[j] + atanD;
    }
    if (q.swapped) angle = tables.piHalf - angle;
    if (q.xNegative) angle = tables.pi - angle;
    return RoundTo(angle, 0, 2 * (seriesError + 6), 0, q.yNegative, out);
}

// For t < 2^-65, atan t = t - t^3/3 + ... lies closer to t than t to any
// halfway point that t is not: t = a/b with 64-bit a and b is either one or
// at least 2^-130 t from it, and t^3/3 < 2^-131 t. So the result is t rounded
// with halfway cases down, also into the denormals.
X87 SmallAngle(const Ratio& q) {
    // t = num/den * 2^-shift = T * 2^(-126 - shift), T by two steps of long
    // division, with whether anything is left.
    const u128 high = (u128(q.num) << 62) / q.den, rest = (u128(q.num) << 62) % q.den;
    const u128 t = high << 64 | (rest << 64) / q.den;
    const bool inexact = (rest << 64) % q.den != 0;
    const int top = 127 - __builtin_clzll(u64(t >> 64));  // 125 or 126
    int exponent = top - 126 - q.shift + x87::Bias;
    // The bits below the significand: 62 or 63, more for a denormal result.
    const int drop = top - 63 + (exponent < 1 ? 1 - exponent : 0);
    if (exponent < 1) exponent = 0;
    u64 significand = 0;
    bool above = false;  // beyond the halfway point
    if (drop < 128) {
        significand = u64(t >> drop);
        const u128 below = t & ((u128(1) << drop) - 1), half = u128(1) << (drop - 1);
        above = below > half || (below == half && inexact);
    }
    if (above && ++significand == 0) {
        significand = x87::IntegerBit;
        ++exponent;
    } else if (exponent == 0 && (significand >> 63) != 0) {
        exponent = 1;  // rounded up to the least normal number
    }
    return {significand, std::uint16_t(exponent | (q.yNegative ? 0x8000 : 0))};
}

X87 Constant(u64 significand, int exponent, bool negative) {
    return {significand, std::uint16_t((exponent + x87::Bias) | (negative ? 0x8000 : 0))};
}

// pi/4, pi/2, 3pi/4 and pi rounded to nearest.
constexpr u64 PiSignificand = 0xc90fdaa22168c235, ThreeQuartersPiSignificand = 0x96cbe3f9990e91a8;

}  // namespace

X87 Atan2(X87 y, X87 x) {
    if (x87::IsNaN(y)) return x87::Quiet(y);
    if (x87::IsNaN(x)) return x87::Quiet(x);
    const bool yNegative = x87::Negative(y), xNegative = x87::Negative(x);
    if (x87::IsZero(y)) {
        return xNegative ? Constant(PiSignificand, 1, yNegative) : x87::WithSign(y, yNegative);
    }
    if (x87::IsInfinite(y)) {
        if (x87::IsInfinite(x)) {
            return xNegative ? Constant(ThreeQuartersPiSignificand, 1, yNegative)
                             : Constant(PiSignificand, -1, yNegative);
        }
        return Constant(PiSignificand, 0, yNegative);
    }
    if (x87::IsZero(x)) return Constant(PiSignificand, 0, yNegative);
    if (x87::IsInfinite(x)) {
        return xNegative ? Constant(PiSignificand, 1, yNegative) : x87::WithSign({0, 0}, yNegative);
    }
    const Finite a = x87::Normalised(y), b = x87::Normalised(x);
    const bool swapped = a.exponent != b.exponent ? a.exponent > b.exponent : a.m > b.m;
    const Finite& num = swapped ? b : a;
    const Finite& den = swapped ? a : b;
    const Ratio q{num.m, den.m, den.exponent - num.exponent, swapped, xNegative, yNegative};
    if (!swapped && !xNegative && q.shift > 65) return SmallAngle(q);
    X87 out{};
    if (AngleAt<2>(q, out) || AngleAt<4>(q, out) || AngleAt<8>(q, out)) return out;
    AngleAt<16>(q, out);
    return out;
}

X87 Atan(X87 x) {
    return Atan2(x, x87::One(false));
}

}  // namespace numeric
