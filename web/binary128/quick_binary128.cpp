// Quick paths for IEEE binary128 multiply, add and subtract in WebAssembly,
// where long double is this format and each operation is a library call.
// They handle finite normal operands with a normal result, rounding to
// nearest with ties to even exactly as the library does; every other case
// (zeros, subnormals, infinities, NaN, overflow, underflow) goes to the
// library's own routine. Linked with --wrap=__multf3 etc.
#include <utility>

#include "binary128_bits.h"

extern "C" {
long double __real___multf3(long double a, long double b);
long double __real___addtf3(long double a, long double b);
long double __real___subtf3(long double a, long double b);
}

using namespace binary128;

extern "C" long double __wrap___multf3(long double a, long double b) {
    const Bits x = BitsOf(a), y = BitsOf(b);
    const u64 ex = ExponentOf(x), ey = ExponentOf(y);
    if (!Normal(ex) || !Normal(ey)) return __real___multf3(a, b);
    // The significands as 32-bit limbs, least first: 113 bits in four.
    const u64 xh = (x.hi & HiFracMask) | HiHidden, yh = (y.hi & HiFracMask) | HiHidden;
    const u32 p[4] = {u32(x.lo), u32(x.lo >> 32), u32(xh), u32(xh >> 32)};
    const u32 q[4] = {u32(y.lo), u32(y.lo >> 32), u32(yh), u32(yh >> 32)};
    u32 r[8] = {};
    for (int i = 0; i < 4; ++i) {
        u64 carry = 0;
        for (int j = 0; j < 4; ++j) {
            const u64 t = u64(p[i]) * q[j] + r[i + j] + carry;
            r[i + j] = u32(t);
            carry = t >> 32;
        }
        r[i + 4] = u32(carry);
    }
    // The product lies in [2^224, 2^226).
    const u64 w0 = r[0] | u64(r[1]) << 32, w1 = r[2] | u64(r[3]) << 32;
    const u64 w2 = r[4] | u64(r[5]) << 32, w3 = r[6] | u64(r[7]) << 32;
    const bool top = (w3 >> 33) & 1;  // bit 225
    long long e = (long long)ex + (long long)ey - Bias + (top ? 1 : 0);
    if (e < 1 || e > (long long)ExpMax - 1) return __real___multf3(a, b);
    // Keep 113 bits: the product shifted right by s = 112 or 113.
    u64 lo, hi;
    bool round, sticky;
    if (top) {  // s = 113
        lo = (w1 >> 49) | (w2 << 15);
        hi = (w2 >> 49) | (w3 << 15);
        round = (w1 >> 48) & 1;
        sticky = w0 != 0 || (w1 & ((u64{1} << 48) - 1)) != 0;
    } else {  // s = 112
        lo = (w1 >> 48) | (w2 << 16);
        hi = (w2 >> 48) | (w3 << 16);
        round = (w1 >> 47) & 1;
        sticky = w0 != 0 || (w1 & ((u64{1} << 47) - 1)) != 0;
    }
    if (round && (sticky || (lo & 1))) {
        if (++lo == 0) ++hi;
        if (hi >> 49) {  // rounded up to 2^113
            hi >>= 1;    // lo is 0 here
            ++e;
            if (e > (long long)ExpMax - 1) return __real___multf3(a, b);
        }
    }
    return Real((x.hi ^ y.hi) & SignBit, u64(e), hi, lo);
}

namespace {

// Shifted right by d, the bits shifted out kept as one sticky bit.
U128 ShiftRightSticky(const U128& a, int d) {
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

U128 ShiftLeft(const U128& a, int s) {
    if (s == 0) return a;
    if (s >= 64) return {a.lo << (s - 64), 0};
    return {(a.hi << s) | (a.lo >> (64 - s)), a.lo << s};
}

// The position of the highest set bit of a value that is not zero.
int TopBit(const U128& a) {
    return a.hi != 0 ? 127 - __builtin_clzll(a.hi) : 63 - __builtin_clzll(a.lo);
}

// x + y for normal x and y, y's sign given apart; nothing where the library
// must answer.
bool QuickSum(const Bits& x, const Bits& y, u64 ySign, long double& result) {
    const u64 ex = ExponentOf(x), ey = ExponentOf(y);
    if (!Normal(ex) || !Normal(ey)) return false;
    // The larger magnitude first.
    U128 big{x.hi & ~SignBit, x.lo}, small{y.hi & ~SignBit, y.lo};
    u64 bigSign = x.hi & SignBit, smallSign = ySign;
    u64 e = ex, es = ey;
    if (Less(big, small)) {
        std::swap(big, small);
        std::swap(bigSign, smallSign);
        std::swap(e, es);
    }
    // Significands with three bits below for guard, round and sticky.
    U128 m = ShiftLeft({(big.hi & HiFracMask) | HiHidden, big.lo}, 3);
    const U128 n =
        ShiftRightSticky(ShiftLeft({(small.hi & HiFracMask) | HiHidden, small.lo}, 3), int(e - es));
    long long exponent = (long long)e;
    if (bigSign == smallSign) {
        m = Add(m, n);
        if (m.hi >> 52) {  // carried into 2^116
            m = ShiftRightSticky(m, 1);
            ++exponent;
        }
    } else {
        m = Sub(m, n);
        if ((m.hi | m.lo) == 0) {
            result = Real(0, 0, 0, 0);  // x - x is +0 when rounding to nearest
            return true;
        }
        const int shift = 115 - TopBit(m);
        exponent -= shift;
        if (exponent < 1) return false;
        m = ShiftLeft(m, shift);
    }
    const bool guard = (m.lo >> 2) & 1, rest = (m.lo & 3) != 0;
    m = {m.hi >> 3, (m.lo >> 3) | (m.hi << 61)};
    if (guard && (rest || (m.lo & 1))) {
        m = Add(m, {0, 1});
        if (m.hi >> 49) {  // rounded up to 2^113
            m = {m.hi >> 1, (m.lo >> 1) | (m.hi << 63)};
            ++exponent;
        }
    }
    if (exponent > (long long)ExpMax - 1) return false;
    result = Real(bigSign, u64(exponent), m.hi, m.lo);
    return true;
}

}  // namespace

extern "C" long double __wrap___addtf3(long double a, long double b) {
    const Bits x = BitsOf(a), y = BitsOf(b);
    long double r;
    return QuickSum(x, y, y.hi & SignBit, r) ? r : __real___addtf3(a, b);
}

extern "C" long double __wrap___subtf3(long double a, long double b) {
    const Bits x = BitsOf(a), y = BitsOf(b);
    long double r;
    return QuickSum(x, y, (y.hi & SignBit) ^ SignBit, r) ? r : __real___subtf3(a, b);
}
