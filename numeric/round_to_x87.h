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

// The same for two words, in 128-bit integers.
template <>
inline bool RoundTo(const Fixed<2>& y, int scale, u64 error, int errorShift, bool negative,
                    X87& out) {
    const int top = TopBit(y);
    const int last = top - 63;
    if (last < 1 || errorShift > 62) return false;
    const u128 raw = two_words::Raw(y);
    u64 significand = u64(raw >> last);
    const u128 below = raw & ((u128(1) << last) - 1), half = u128(1) << (last - 1);
    // |below - half| without a branch: the sign of the difference as a mask.
    const u128 beyond = below - half, sign = u128(two_words::i128(beyond) >> 127);
    const u128 distance = (beyond ^ sign) - sign;
    int exponent = top + scale - Fixed<2>::FractionBits + x87::Bias;
    significand += u64(beyond != 0 && sign == 0);
    if (significand == 0) {
        significand = x87::IntegerBit;
        ++exponent;
    }
    if (exponent < 1 || exponent >= x87::ExponentField) return false;
    out = {significand, std::uint16_t(exponent | (negative ? 0x8000 : 0))};
    return distance > u128(error) << errorShift;
}

}  // namespace numeric
