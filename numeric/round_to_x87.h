#pragma once
// The rounding test of Ziv's strategy. An approximation y * 2^scale of a
// positive exact value v, with |y - v / 2^scale| at most `error` ulps of y,
// rounds to v's nearest extended real when no halfway point between two
// extended reals lies within the error of y: then every value within it,
// v among them, rounds the same way. Exact halfway values never occur for
// these functions (the sine, cosine and arc tangent of a nonzero rational
// number are transcendental), so a closer approximation always decides.
#include "numeric/fixed_point.h"
#include "numeric/x87.h"

namespace numeric {

// y's nearest extended real with the given sign; true when the test proves it
// to be v's. Only normal results are asked for here.
template <int N>
bool RoundTo(const Fixed<N>& y, int scale, u64 error, int errorShift, bool negative, X87& out) {
    const int top = TopBit(y);
    const int last = top - 63;  // the raw bit of the significand's last place
    if (last < 1 || errorShift > 64 * N - 66) return false;
    u64 significand = ShiftRight(y, last).w[N - 1];
    // The bits below the significand against the halfway point, all of them.
    Fixed<N> kept;
    kept.w[N - 1] = significand;
    Fixed<N> half;
    half.w[N - 1 - (last - 1) / 64] = u64{1} << ((last - 1) % 64);
    const Fixed<N> beyond = (y - ShiftLeft(kept, last)) - half;
    Fixed<N> bound;
    bound.w[N - 1] = error;
    const Fixed<N> margin = Abs(beyond) - ShiftLeft(bound, errorShift);
    int exponent = top + scale - Fixed<N>::FractionBits + x87::Bias;
    if (!beyond.Negative() && !beyond.IsZero() && ++significand == 0) {
        significand = x87::IntegerBit;
        ++exponent;
    }
    if (exponent < 1 || exponent >= x87::ExponentField) return false;
    out = {significand, std::uint16_t(exponent | (negative ? 0x8000 : 0))};
    return !margin.Negative() && !margin.IsZero();
}

// The same for two words, in 128-bit integers: y shifted up until its top bit
// is the integer's top, so that the significand is the high word and the bits
// below it the low word; error >= 1 here.
template <>
inline bool RoundTo(const Fixed<2>& y, int scale, u64 error, int errorShift, bool negative,
                    X87& out) {
    const int top = TopBit(y);
    if (top < 64 || errorShift > 62) return false;
    const int up = 127 - top;
    const u128 raw = two_words::Raw(y) << up;
    u64 significand = u64(raw >> 64);
    // |below - half| without a branch: the sign of the difference as a mask.
    const u64 beyond = u64(raw) - (u64{1} << 63), sign = u64(std::int64_t(beyond) >> 63);
    const u64 distance = (beyond ^ sign) - sign;
    int exponent = top + scale - Fixed<2>::FractionBits + x87::Bias;
    significand += u64(beyond != 0 && sign == 0);
    if (significand == 0) {
        significand = x87::IntegerBit;
        ++exponent;
    }
    if (exponent < 1 || exponent >= x87::ExponentField) return false;
    out = {significand, std::uint16_t(exponent | (negative ? 0x8000 : 0))};
    // The bound scaled up with y; beyond 2^64 it exceeds any distance.
    const int boundShift = errorShift + up;
    return boundShift < 64 && distance > u128(error) << boundShift;
}

}  // namespace numeric
