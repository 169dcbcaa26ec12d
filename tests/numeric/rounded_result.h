#pragma once
// Whether r is a * b or a / b rounded to nearest, ties to even, for normal
// a, b and r, judged in 256-bit integers by multiplication alone: an answer
// to the library's routines that does not share their arithmetic. A, B and R
// are the significands, 113-bit integers.
#include <cstdint>
#include <cstring>

namespace numeric::rounded_result {

using u64 = std::uint64_t;
using u32 = std::uint32_t;

struct Wide {
    u32 limb[8];  // least first
};

inline Wide Product(u64 xHi, u64 xLo, u64 yHi, u64 yLo) {
    const u32 x[4] = {u32(xLo), u32(xLo >> 32), u32(xHi), u32(xHi >> 32)};
    const u32 y[4] = {u32(yLo), u32(yLo >> 32), u32(yHi), u32(yHi >> 32)};
    Wide r{};
    for (int i = 0; i < 4; ++i) {
        u64 carry = 0;
        for (int j = 0; j < 4; ++j) {
            const u64 t = u64(x[i]) * y[j] + r.limb[i + j] + carry;
            r.limb[i + j] = u32(t);
            carry = t >> 32;
        }
        r.limb[i + 4] = u32(carry);
    }
    return r;
}

inline int Compare(const Wide& a, const Wide& b) {
    for (int i = 7; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

inline Wide Difference(const Wide& big, const Wide& small) {
    Wide r{};
    u64 borrow = 0;
    for (int i = 0; i < 8; ++i) {
        const u64 t = u64(big.limb[i]) - small.limb[i] - borrow;
        r.limb[i] = u32(t);
        borrow = (t >> 32) & 1;
    }
    return r;
}

struct Operand {
    u64 hi, lo;  // the significand
    long exponent;
    u64 sign;
};

// Nothing for a number that is not normal.
inline bool Read(long double x, Operand& o) {
    u64 v[2];  // lo, hi
    std::memcpy(v, &x, 16);
    o = {(v[1] & ((u64{1} << 48) - 1)) | u64{1} << 48, v[0], long((v[1] >> 48) & 0x7fff),
         v[1] >> 63};
    return o.exponent != 0 && o.exponent != 0x7fff;
}

// |x - y| below `half`, or equal to it with R even.
inline bool Nearest(const Wide& x, const Wide& y, const Wide& half, const Operand& r) {
    const Wide d = Compare(x, y) >= 0 ? Difference(x, y) : Difference(y, x);
    const int c = Compare(d, half);
    return c < 0 || (c == 0 && (r.lo & 1) == 0);
}

// With r's exponent k above the product's estimate ex + ey - Bias (k = 0 or
// 1): |A * B - R * 2^(112 + k)| <= 2^(111 + k).
inline bool IsRoundedProduct(long double a, long double b, long double r) {
    Operand x, y, z;
    if (!Read(a, x) || !Read(b, y) || !Read(r, z) || (x.sign ^ y.sign) != z.sign) return false;
    const long k = z.exponent - (x.exponent + y.exponent - 16383);
    if (k != 0 && k != 1) return false;
    return Nearest(Product(x.hi, x.lo, y.hi, y.lo), Product(z.hi, z.lo, u64{1} << (48 + k), 0),
                   Product(0, 1, u64{1} << (47 + k), 0), z);
}

// With r's exponent k above the quotient's estimate ex - ey + Bias (k = 0 or
// -1): |A * 2^(113 - k) - 2R * B| <= B.
inline bool IsRoundedQuotient(long double a, long double b, long double r) {
    Operand x, y, z;
    if (!Read(a, x) || !Read(b, y) || !Read(r, z) || (x.sign ^ y.sign) != z.sign) return false;
    const long k = z.exponent - (x.exponent - y.exponent + 16383);
    if (k != 0 && k != -1) return false;
    return Nearest(Product(x.hi, x.lo, u64{1} << (49 - k), 0),
                   Product(z.hi << 1 | z.lo >> 63, z.lo << 1, y.hi, y.lo),
                   Product(0, 1, y.hi, y.lo), z);
}

}  // namespace numeric::rounded_result
