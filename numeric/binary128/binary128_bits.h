#pragma once
// The bits of IEEE binary128, WebAssembly's long double, for the quick paths.
#include <cstdint>
#include <cstring>

#include "numeric/wide_integer.h"

namespace numeric::binary128 {

constexpr int ExpBits = 15;
constexpr u64 ExpMax = (1u << ExpBits) - 1;  // infinities and NaN
constexpr int Bias = 16383;
constexpr u64 HiFracMask = (u64{1} << 48) - 1;  // the fraction's top 48 bits
constexpr u64 HiHidden = u64{1} << 48;          // the leading 1 of a normal number
constexpr u64 SignBit = u64{1} << 63;

struct Bits {
    u64 lo, hi;
};

inline Bits BitsOf(long double x) {
    Bits b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

inline long double Real(u64 sign, u64 exponent, u64 hi, u64 lo) {
    const Bits b{lo, sign | exponent << 48 | (hi & HiFracMask)};
    long double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

inline u64 ExponentOf(const Bits& b) {
    return (b.hi >> 48) & ExpMax;
}

inline bool Normal(u64 exponent) {
    return exponent != 0 && exponent != ExpMax;
}

// The 113-bit significand of a normal number, its leading 1 included.
inline U128 Significand(const Bits& b) {
    return {(b.hi & HiFracMask) | HiHidden, b.lo};
}

}  // namespace numeric::binary128
