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
#include <type_traits>

#include "numeric/extended_parts.h"
#include "numeric/x87.h"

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

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

class SoftExtended {
  public:
    // The significand's bits, the leading one among them.
    static constexpr int digits = std::numeric_limits<u64>::digits;

    SoftExtended() = default;
    // The nearest extended real, ties to even; at compile time too, so that
    // the models' constants are extended reals.
    constexpr SoftExtended(Binary128 x) : parts_(Nearest(x)) {}

    // Widening is exact, and implicit: the views and tools read the model's
    // values as long double where that is binary128. An expression with a
    // software real in it computes in the software real (the operators with
    // a number of another type below are the better match than the built-in
    // ones of binary128).
    operator Binary128() const {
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

    // To double, int and the other arithmetic types as from binary128: the
    // widening is exact, so a double is the extended real rounded once.
    template <class T>
    requires std::is_arithmetic_v<T>
    explicit operator T() const { return T(Binary128(*this)); }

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
    friend SoftExtended operator-(const SoftExtended& a) {
        Parts p = a.parts_;
        p.negative = !p.negative;
        return p;
    }
    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) { return *this = *this / b; }

    // Compared as the x87 unit compares: -0 equals +0, NaN is unordered.
    // Widening to binary128 is exact.
    friend bool operator==(const SoftExtended& a, const SoftExtended& b) {
        return Binary128(a) == Binary128(b);
    }
    friend bool operator<(const SoftExtended& a, const SoftExtended& b) {
        return Binary128(a) < Binary128(b);
    }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) {
        return Binary128(a) > Binary128(b);
    }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) {
        return Binary128(a) <= Binary128(b);
    }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) {
        return Binary128(a) >= Binary128(b);
    }

    template <Arithmetic T>
    [[gnu::always_inline]] friend SoftExtended operator+(const SoftExtended& a, T b) {
        return a + SoftExtended(b);
    }
    template <Arithmetic T>
    [[gnu::always_inline]] friend SoftExtended operator+(T a, const SoftExtended& b) {
        return SoftExtended(a) + b;
    }
    template <Arithmetic T>
    [[gnu::always_inline]] friend SoftExtended operator-(const SoftExtended& a, T b) {
        return a - SoftExtended(b);
    }
    template <Arithmetic T>
    [[gnu::always_inline]] friend SoftExtended operator-(T a, const SoftExtended& b) {
        return SoftExtended(a) - b;
    }
    template <Arithmetic T>
    [[gnu::always_inline]] friend SoftExtended operator*(const SoftExtended& a, T b) {
        return a * SoftExtended(b);
    }
    template <Arithmetic T>
    [[gnu::always_inline]] friend SoftExtended operator*(T a, const SoftExtended& b) {
        return SoftExtended(a) * b;
    }
    template <Arithmetic T>
    [[gnu::always_inline]] friend SoftExtended operator/(const SoftExtended& a, T b) {
        return a / SoftExtended(b);
    }
    template <Arithmetic T>
    [[gnu::always_inline]] friend SoftExtended operator/(T a, const SoftExtended& b) {
        return SoftExtended(a) / b;
    }
    template <Arithmetic T>
    friend bool operator==(const SoftExtended& a, T b) {
        return a == SoftExtended(b);
    }
    template <Arithmetic T>
    friend bool operator<(const SoftExtended& a, T b) {
        return a < SoftExtended(b);
    }
    template <Arithmetic T>
    friend bool operator>(const SoftExtended& a, T b) {
        return a > SoftExtended(b);
    }
    template <Arithmetic T>
    friend bool operator<=(const SoftExtended& a, T b) {
        return a <= SoftExtended(b);
    }
    template <Arithmetic T>
    friend bool operator>=(const SoftExtended& a, T b) {
        return a >= SoftExtended(b);
    }
    template <Arithmetic T>
    friend bool operator<(T a, const SoftExtended& b) {
        return SoftExtended(a) < b;
    }
    template <Arithmetic T>
    friend bool operator>(T a, const SoftExtended& b) {
        return SoftExtended(a) > b;
    }
    template <Arithmetic T>
    friend bool operator<=(T a, const SoftExtended& b) {
        return SoftExtended(a) <= b;
    }
    template <Arithmetic T>
    friend bool operator>=(T a, const SoftExtended& b) {
        return SoftExtended(a) >= b;
    }

    friend SoftExtended Sqrt(const SoftExtended& a);
    friend SoftExtended Abs(const SoftExtended& a);
    friend SoftExtended Trunc(const SoftExtended& a);
    friend SoftExtended NearbyInt(const SoftExtended& a);

  private:
    constexpr SoftExtended(const Parts& p) : parts_(p) {}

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

    struct Words {
        u64 w[2];  // low, high
        constexpr u64 operator[](int i) const { return w[i]; }
    };

    static constexpr Parts Nearest(Binary128 x) {
        const auto b = __builtin_bit_cast(Words, x);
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
        Parts p{};
        if (!Rounded(negative, exponent, Leading | top, round, sticky, p))
            p = {negative, ExponentMax, Leading};
        return p;
    }

    // The integer of the magnitude q with the sign given, exactly.
    static SoftExtended Integer(bool negative, u64 q) {
        if (q == 0) return Parts{negative, 0, 0};
        const int shift = __builtin_clzll(q);
        return Parts{negative, Bias + 63 - shift, q << shift};
    }

    Parts parts_;
};

[[gnu::always_inline]] inline SoftExtended Sqrt(const SoftExtended& a) {
    Parts r;
    return !a.parts_.negative && Normal(a.parts_) && SquareRoot(a.parts_, r)
               ? SoftExtended(r)
               : SoftExtended::Slow('r', a, a);
}

inline SoftExtended Abs(const SoftExtended& a) {
    Parts p = a.parts_;
    p.negative = false;
    return p;
}

// The whole part, towards zero; the sign of a zero result is the operand's.
inline SoftExtended Trunc(const SoftExtended& a) {
    const Parts& p = a.parts_;
    const int e = p.exponent - Bias;                     // the value is in [2^e, 2^(e+1))
    if (p.exponent == ExponentMax || e >= 63) return a;  // no fraction, or not finite
    if (e < 0) return Parts{p.negative, 0, 0};
    return SoftExtended::Integer(p.negative, p.significand >> (63 - e));
}

// The nearest whole number, halves to the even one, as the x87 unit rounds
// to an integer in its default mode.
inline SoftExtended NearbyInt(const SoftExtended& a) {
    const Parts& p = a.parts_;
    const int e = p.exponent - Bias;
    if (p.exponent == ExponentMax || e >= 63) return a;
    if (e < -1) return Parts{p.negative, 0, 0};  // below one half, or zero or denormal
    const int shift = 63 - e;                    // 1 to 64 fraction bits
    const u64 whole = shift == 64 ? 0 : p.significand >> shift;
    const u64 fraction = shift == 64 ? p.significand : p.significand << (64 - shift);
    const bool up = fraction > Leading || (fraction == Leading && (whole & 1) != 0);
    return SoftExtended::Integer(p.negative, whole + (up ? 1 : 0));
}

// The x87 fields and back, exactly, through the binary128 bits, which have
// room for every x87 value: the same biased exponent, the significand below
// the integer bit in the fraction's top 63 bits, and a denormal's exponent
// field 0 in both.
inline X87 ToX87(const SoftExtended& x) {
    const Binary128 b(x);
    u64 w[2];
    std::memcpy(w, &b, sizeof w);
    const std::uint16_t signExponent = std::uint16_t(w[1] >> 48);
    const u64 integerBit = (signExponent & x87::ExponentField) != 0 ? x87::IntegerBit : 0;
    return {integerBit | (w[1] << 16 >> 1) | (w[0] >> 49), signExponent};
}
inline SoftExtended FromX87(X87 x) {
    const u64 w[2] = {x.significand << 49, u64(x.signExponent) << 48 | (x.significand << 1 >> 16)};
    Binary128 b;
    std::memcpy(&b, w, sizeof b);
    return SoftExtended(b);
}

}  // namespace numeric
