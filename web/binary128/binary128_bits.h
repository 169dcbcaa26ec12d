#pragma once
// The bits of IEEE binary128, WebAssembly's long double, and the 128-bit
// integer steps the quick paths share. Wasm has 64-bit integer multiply but
// no 64x64->128 one (unsigned __int128 becomes a library call through
// memory), so wide products are put together from 32-bit halves.
#include <cstdint>
#include <cstring>

namespace binary128 {

using u64 = std::uint64_t;
using u32 = std::uint32_t;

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

// A 128-bit unsigned value as two halves; as a difference, taken modulo
// 2^128 and read as signed.
struct U128 {
    u64 hi, lo;
};

// The 113-bit significand of a normal number, its leading 1 included.
inline U128 Significand(const Bits& b) {
    return {(b.hi & HiFracMask) | HiHidden, b.lo};
}

inline bool Less(const U128& a, const U128& b) {
    return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo;
}

inline U128 Add(const U128& a, const U128& b) {
    const u64 lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

inline U128 Sub(const U128& a, const U128& b) {
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

inline bool Negative(const U128& a) {
    return (a.hi & SignBit) != 0;
}

// a + d for a signed 64-bit d.
inline U128 AddSigned(const U128& a, std::int64_t d) {
    return Add(a, {d < 0 ? ~u64{0} : 0, u64(d)});
}

// a * b, all 128 bits.
inline U128 Mul64(u64 a, u64 b) {
    const u64 a1 = a >> 32, a0 = u32(a), b1 = b >> 32, b0 = u32(b);
    const u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u64 mid = (p00 >> 32) + u32(p01) + u32(p10);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | u32(p00)};
}

// a * b modulo 2^128.
inline U128 MulLow(const U128& a, const U128& b) {
    U128 p = Mul64(a.lo, b.lo);
    p.hi += a.lo * b.hi + a.hi * b.lo;
    return p;
}

// A signed 128-bit value as a double, to within a few of its last bits.
inline double ToDouble(const U128& a) {
    return double(std::int64_t(a.hi)) * 0x1p64 + double(a.lo);
}

}  // namespace binary128
