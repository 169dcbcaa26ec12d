#pragma once
// The x87 extended real in software, for a target whose long double is IEEE
// binary128 (WebAssembly, aarch64). It holds the x87 format's fields, so that a loop
// computing in it keeps its numbers in integer registers; add, subtract,
// multiply, divide and square root of normal numbers give the x87 unit's
// results bit for bit. Zeros, infinities and NaN behave as there too; a
// result beyond the normal range (near 10^+-4932), or one from a denormal
// operand, is the binary128 one rounded again, which may differ in its last
// bit.
#include <cfloat>
#include <cstring>
#include <limits>

#include "numeric/extended_parts.h"

namespace numeric {

#if LDBL_MANT_DIG == 113
using Binary128 = long double;
inline Binary128 Root(Binary128 x) {
    return __builtin_sqrtl(x);
}
#else
using Binary128 = __float128;  // where long double is the x87 real itself
inline Binary128 Root(Binary128 x) {
    return __builtin_sqrtf128(x);
}
#endif

class SoftExtended {
  public:
    // The significand's bits, the leading one among them.
    static constexpr int digits = std::numeric_limits<u64>::digits;

    SoftExtended() = default;
    // The nearest extended real, ties to even.
    SoftExtended(Binary128 x) : parts_(Nearest(x)) {}

    explicit operator Binary128() const {
        // One layout for every kind: a normal number's leading 1 is implicit
        // in binary128, a denormal's exponent field is 0 in both, and
        // infinities and NaN keep their fraction.
        constexpr u64 fraction48 = (u64{1} << 48) - 1;
        const u64 b[2] = {parts_.significand << 49, u64(parts_.negative) << 63 |
                                                        u64(parts_.exponent) << 48 |
                                                        ((parts_.significand >> 15) & fraction48)};
        Binary128 x;
        std::memcpy(&x, b, sizeof x);
        return x;
    }

    // The quick paths inline, the rest in one call apart.
    [[gnu::always_inline]] friend SoftExtended operator+(const SoftExtended& a,
                                                         const SoftExtended& b) {
        Parts r;
        return Quick(a, b) && Sum(a.parts_, b.parts_, false, r) ? r : Slow('+', a, b);
    }
    [[gnu::always_inline]] friend SoftExtended operator-(const SoftExtended& a,
                                                         const SoftExtended& b) {
        Parts r;
        return Quick(a, b) && Sum(a.parts_, b.parts_, true, r) ? r : Slow('-', a, b);
    }
    [[gnu::always_inline]] friend SoftExtended operator*(const SoftExtended& a,
                                                         const SoftExtended& b) {
        Parts r;
        return Quick(a, b) && Multiply(a.parts_, b.parts_, r) ? r : Slow('*', a, b);
    }
    [[gnu::always_inline]] friend SoftExtended operator/(const SoftExtended& a,
                                                         const SoftExtended& b) {
        Parts r;
        return Quick(a, b) && Divide(a.parts_, b.parts_, r) ? r : Slow('/', a, b);
    }
    [[gnu::always_inline]] friend SoftExtended sqrt(const SoftExtended& a) {
        Parts r;
        return !a.parts_.negative && Normal(a.parts_) && SquareRoot(a.parts_, r) ? r
                                                                                 : Slow('r', a, a);
    }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) {
        return Binary128(a) >= Binary128(b);
    }

  private:
    SoftExtended(const Parts& p) : parts_(p) {}

    [[gnu::always_inline]] static bool Quick(const SoftExtended& a, const SoftExtended& b) {
        return NormalOrZero(a.parts_) && NormalOrZero(b.parts_);
    }

    // In binary128 and rounded again: exact for zeros, infinities and NaN.
    [[gnu::noinline]] static SoftExtended Slow(char op, const SoftExtended& a,
                                               const SoftExtended& b) {
        const Binary128 x(a), y(b);
        switch (op) {
            case '+':
                return x + y;
            case '-':
                return x - y;
            case '*':
                return x * y;
            case '/':
                return x / y;
            default:
                return Root(x);
        }
    }

    static Parts Nearest(Binary128 x) {
        u64 b[2];
        std::memcpy(b, &x, sizeof b);
        const bool negative = b[1] >> 63;
        const int exponent = int(b[1] >> 48) & ExponentMax;
        const u64 top = (b[1] << 16 >> 1) | b[0] >> 49;  // the fraction's top 63 bits
        const bool round = (b[0] >> 48) & 1, sticky = (b[0] << 16) != 0;
        if (exponent == ExponentMax)
            return {negative, exponent, Leading | (top != 0 ? top | Leading >> 1 : 0)};
        if (exponent == 0) {  // zero or denormal: no leading 1; rounding up may make one
            const u64 s = top + (round && (sticky || (top & 1)) ? 1 : 0);
            return {negative, s >> 63 ? 1 : 0, s};
        }
        Parts p;
        if (!Rounded(negative, exponent, Leading | top, round, sticky, p))
            p = {negative, ExponentMax, Leading};
        return p;
    }

    Parts parts_;
};

}  // namespace numeric
