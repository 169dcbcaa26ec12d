#pragma once
// 128-bit unsigned integer steps from 64-bit halves, for the software reals.
// WebAssembly has 64-bit integer multiply but no 64x64->128 one (unsigned
// __int128 becomes a library call through memory), so wide products are put
// together from 32-bit halves.
#include <cstdint>

namespace numeric {

using u64 = std::uint64_t;
using u32 = std::uint32_t;

// A 128-bit unsigned value as two halves; as a difference, taken modulo
// 2^128 and read as signed.
struct U128 {
    u64 hi, lo;
};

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
    return (a.hi >> 63) != 0;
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

// Shifted right by d, the bits shifted out kept as one sticky bit.
inline U128 ShiftRightSticky(const U128& a, int d) {
    if (d == 0) return a;
    if (d >= 128) return {0, (a.hi | a.lo) != 0 ? 1u : 0u};
    U128 r;
    u64 lost;
    if (d >= 64) {
        lost = a.lo | (d == 64 ? 0 : a.hi << (128 - d));
        r = {0, d == 64 ? a.hi : a.hi >> (d - 64)};
    } else {
        lost = a.lo << (64 - d);
        r = {a.hi >> d, (a.lo >> d) | (a.hi << (64 - d))};
    }
    r.lo |= lost != 0 ? 1 : 0;
    return r;
}

inline U128 ShiftLeft(const U128& a, int s) {
    if (s == 0) return a;
    if (s >= 64) return {a.lo << (s - 64), 0};
    return {(a.hi << s) | (a.lo >> (64 - s)), a.lo << s};
}

// The position of the highest set bit of a value that is not zero.
inline int TopBit(const U128& a) {
    return a.hi != 0 ? 127 - __builtin_clzll(a.hi) : 63 - __builtin_clzll(a.lo);
}

// floor((u1 * 2^64 + u0) / v) and its remainder, for v >= 2^63 and u1 < v:
// two steps of long division by 32-bit digits with the hardware's 64-bit
// divide (Knuth's algorithm D, as Hacker's Delight writes it for a
// normalised divisor).
inline u64 DivideWide(u64 u1, u64 u0, u64 v, u64& remainder) {
    constexpr u64 b = u64{1} << 32;
    const u64 vn1 = v >> 32, vn0 = u32(v);
    const u64 un1 = u0 >> 32, un0 = u32(u0);
    u64 q1 = u1 / vn1, rhat = u1 - q1 * vn1;
    while (q1 >= b || q1 * vn0 > b * rhat + un1) {
        --q1;
        rhat += vn1;
        if (rhat >= b) break;
    }
    const u64 un21 = u1 * b + un1 - q1 * v;
    u64 q0 = un21 / vn1;
    rhat = un21 - q0 * vn1;
    while (q0 >= b || q0 * vn0 > b * rhat + un0) {
        --q0;
        rhat += vn1;
        if (rhat >= b) break;
    }
    remainder = un21 * b + un0 - q0 * v;
    return q1 * b + q0;
}

}  // namespace numeric
