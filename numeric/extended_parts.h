#pragma once
// The x87 extended real's arithmetic in integers: add, subtract, multiply,
// divide and square root of finite normal numbers, each rounded to nearest
// with ties to even as the x87 unit rounds at its default 64-bit precision.
// A number is its sign, its biased 15-bit exponent and its 64-bit
// significand with the leading 1 explicit, the fields of the x87 format.
// The operands of each step are normal numbers or zeros; it answers false
// where its result is not normal or zero, and for the sum of two zeros; the
// caller computes those few cases otherwise.
#include <cstdint>

#include "numeric/wide_integer.h"

namespace numeric {

constexpr int Bias = 16383;
constexpr int ExponentMax = 0x7fff;  // infinities and NaN
constexpr u64 Leading = u64{1} << 63;

struct Parts {
    bool negative;
    int exponent;  // biased: the value is significand * 2^(exponent - Bias - 63)
    u64 significand;
};

[[gnu::always_inline]] inline bool Normal(const Parts& p) {
    return p.exponent > 0 && p.exponent < ExponentMax && (p.significand & Leading) != 0;
}

[[gnu::always_inline]] inline bool Zero(const Parts& p) {
    return p.exponent == 0 && p.significand == 0;
}

[[gnu::always_inline]] inline bool NormalOrZero(const Parts& p) {
    return Normal(p) || Zero(p);
}

// Rounds significand + (round, sticky) to nearest, ties to even; false when
// the exponent leaves the normal range.
[[gnu::always_inline]] constexpr bool Rounded(bool negative, int exponent, u64 significand,
                                              bool round, bool sticky, Parts& result) {
    if (round && (sticky || (significand & 1))) {
        if (++significand == 0) {  // rounded up to 2^64
            significand = Leading;
            ++exponent;
        }
    }
    if (exponent < 1 || exponent > ExponentMax - 1) return false;
    result = {negative, exponent, significand};
    return true;
}

[[gnu::always_inline]] inline bool Multiply(const Parts& a, const Parts& b, Parts& result) {
    if (Zero(a) || Zero(b)) {
        result = {a.negative != b.negative, 0, 0};
        return true;
    }
    const U128 p = Mul64(a.significand, b.significand);  // in [2^126, 2^128)
    const bool negative = a.negative != b.negative;
    const int exponent = a.exponent + b.exponent - Bias;
    if (p.hi & Leading) return Rounded(negative, exponent + 1, p.hi, p.lo >> 63, p.lo << 1, result);
    return Rounded(negative, exponent, p.hi << 1 | p.lo >> 63, (p.lo >> 62) & 1, p.lo << 2, result);
}

// a + b, or a - b with b's sign turned.
[[gnu::always_inline]] inline bool Sum(const Parts& a, const Parts& b, bool subtract,
                                       Parts& result) {
    const bool bNegative = b.negative != subtract;
    if (Zero(a) || Zero(b)) {
        if (Zero(a) && Zero(b)) return false;
        const bool useB = Zero(a);  // field by field: no copy through memory
        result = {useB ? bNegative : a.negative, useB ? b.exponent : a.exponent,
                  useB ? b.significand : a.significand};
        return true;
    }
    const bool aLarger =
        a.exponent != b.exponent ? a.exponent > b.exponent : a.significand >= b.significand;
    const bool negative = aLarger ? a.negative : bNegative;
    const bool same = a.negative == bNegative;
    int exponent = aLarger ? a.exponent : b.exponent;
    const u64 big = aLarger ? a.significand : b.significand;
    const u64 small = aLarger ? b.significand : a.significand;
    const int d = exponent - (aLarger ? b.exponent : a.exponent);
    // Shifted below the larger by 66 places or more, the smaller is under a
    // quarter of its last place, in either direction, and leaves it as it is.
    if (d >= 66) {
        result = {negative, exponent, big};
        return true;
    }
    // The smaller aligned: hi the part beside the larger's significand, lo
    // the 64 bits below it, the last of them sticky for a lost bit.
    u64 hi, lo;
    if (d == 0) {
        hi = small;
        lo = 0;
    } else if (d < 64) {
        hi = small >> d;
        lo = small << (64 - d);
    } else {
        hi = 0;
        lo = d == 64 ? small : small >> 1 | (small & 1);
    }
    if (same) {
        const u64 sum = big + hi;
        if (sum < big) {  // carried into 2^64
            return Rounded(negative, exponent + 1, Leading | sum >> 1, sum & 1, lo != 0, result);
        }
        return Rounded(negative, exponent, sum, lo >> 63, lo << 1, result);
    }
    // big - small, in 128 bits, normalised.
    hi = big - hi - (lo != 0 ? 1 : 0);
    lo = 0 - lo;
    if ((hi | lo) == 0) {  // x - x is +0 when rounding to nearest
        result = {false, 0, 0};
        return true;
    }
    if (hi == 0) {
        hi = lo;
        lo = 0;
        exponent -= 64;
    }
    const int shift = __builtin_clzll(hi);
    if (shift != 0) {
        hi = hi << shift | lo >> (64 - shift);
        lo <<= shift;
        exponent -= shift;
    }
    return Rounded(negative, exponent, hi, lo >> 63, lo << 1, result);
}

[[gnu::always_inline]] inline bool Divide(const Parts& a, const Parts& b, Parts& result) {
    if (Zero(b)) return false;
    if (Zero(a)) {
        result = {a.negative != b.negative, 0, 0};
        return true;
    }
    const u64 x = a.significand, y = b.significand;
    int exponent = a.exponent - b.exponent + Bias;
    // The quotient's 64 bits: x * 2^63 / y where x >= y, x * 2^64 / y else.
    u64 remainder, q;
    if (x >= y) {
        q = DivideWide(x >> 1, x << 63, y, remainder);
    } else {
        q = DivideWide(x, 0, y, remainder);
        --exponent;
    }
    // The round bit: the remainder at least half the divisor. Never exactly
    // half: y * (2q + 1) would be x times a power of two, and the odd factor
    // 2q + 1, above 2^64, would divide x, below 2^64. Any remainder is sticky.
    return Rounded(a.negative != b.negative, exponent, q, remainder >= y - remainder,
                   remainder != 0, result);
}

// The square root of a positive normal number (a zero answers false).
[[gnu::always_inline]] inline bool SquareRoot(const Parts& a, Parts& result) {
    if (Zero(a)) return false;
    // a = s * 2^k with k = exponent - Bias - 63, of the exponent's parity.
    // n = s * 2^64 where k is even, s * 2^63 where it is odd, lies in
    // [2^126, 2^128); its root r, in [2^63, 2^64), is the significand of
    // sqrt(a) = r * 2^((k - 64) / 2) or r * 2^((k - 63) / 2).
    const u64 s = a.significand;
    const bool odd = (a.exponent & 1) != 0;  // Bias + 63 is even
    const U128 n = odd ? U128{s >> 1, s << 63} : U128{s, 0};
    const int k = a.exponent - Bias - 63;
    const int exponent = (odd ? (k - 63) / 2 : (k - 64) / 2) + Bias + 63;
    // The estimate in double is within 2^12 of the root; one Newton step on
    // the exact remainder brings it within two; steps of one settle it, with
    // 0 <= n - r^2 <= 2r.
    const double estimate = __builtin_sqrt(double(n.hi) * 0x1p64 + double(n.lo));
    u64 r = estimate >= 0x1p64 ? ~u64{0} : u64(estimate);
    U128 rest = Sub(n, Mul64(r, r));
    r += u64(std::int64_t(ToDouble(rest) / (2 * double(r))));
    rest = Sub(n, Mul64(r, r));
    while (Negative(rest)) {
        --r;
        rest = Add(rest, Add({0, r}, {0, r + 1}));  // (r + 1)^2 - r^2
    }
    while (Less(Add({0, r}, {0, r}), rest)) {
        rest = Sub(rest, Add({0, r}, {0, r + 1}));
        ++r;
    }
    // The root lies above r + 1/2 exactly when n - r^2 > r; never on it.
    return Rounded(false, exponent, r, Less({0, r}, rest), true, result);
}

}  // namespace numeric
