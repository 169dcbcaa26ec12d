// Quick paths for IEEE binary128 multiply, add and subtract in WebAssembly,
// where long double is this format and each operation is a library call.
// They handle finite normal operands with a normal result, rounding to
// nearest with ties to even exactly as the library does; every other case
// (zeros, subnormals, infinities, NaN, overflow, underflow) goes to the
// library's own routine. Linked with --wrap=__multf3 etc.
#include <utility>

#include "numeric/binary128/binary128_bits.h"

extern "C" {
long double __real___multf3(long double a, long double b);
long double __real___addtf3(long double a, long double b);
long double __real___subtf3(long double a, long double b);
}

using namespace numeric;
using namespace numeric::binary128;

extern "C" long double __wrap___multf3(long double a, long double b) {
    const Bits x = BitsOf(a), y = BitsOf(b);
    const u64 ex = ExponentOf(x), ey = ExponentOf(y);
    if (!Normal(ex) || !Normal(ey)) return __real___multf3(a, b);
    // The significands in limbs of 28 bits, least first (the last of 29):
    // their products stay below 2^58 and a column's sum of up to four below
    // 2^60, so the columns add without carries, which one pass settles.
    constexpr u64 M = (u64{1} << 28) - 1;
    const u64 xh = (x.hi & HiFracMask) | HiHidden, yh = (y.hi & HiFracMask) | HiHidden;
    const u64 a0 = x.lo & M, a1 = (x.lo >> 28) & M, a2 = (x.lo >> 56) | (xh << 8 & M),
              a3 = xh >> 20;
    const u64 b0 = y.lo & M, b1 = (y.lo >> 28) & M, b2 = (y.lo >> 56) | (yh << 8 & M),
              b3 = yh >> 20;
    u64 c0 = a0 * b0, c1 = a0 * b1 + a1 * b0, c2 = a0 * b2 + a1 * b1 + a2 * b0;
    u64 c3 = a0 * b3 + a1 * b2 + a2 * b1 + a3 * b0, c4 = a1 * b3 + a2 * b2 + a3 * b1;
    u64 c5 = a2 * b3 + a3 * b2, c6 = a3 * b3;
    c1 += c0 >> 28;
    c2 += c1 >> 28;
    c3 += c2 >> 28;
    c4 += c3 >> 28;
    c5 += c4 >> 28;
    c6 += c5 >> 28;
    // The product, in [2^224, 2^226), from bit 112 up: 113 or 114 bits.
    u64 lo = (c4 & M) | (c5 & M) << 28 | c6 << 56, hi = c6 >> 8;
    bool round = (c3 >> 27) & 1;  // bit 111
    bool sticky = ((c0 & M) | (c1 & M) | (c2 & M) | (c3 & (M >> 1))) != 0;
    long long e = (long long)ex + (long long)ey - Bias;
    if (hi >> 49) {  // bit 225: keep bits 113 up
        sticky = sticky || round;
        round = lo & 1;
        lo = (lo >> 1) | (hi << 63);
        hi >>= 1;
        ++e;
    }
    if (e < 1 || e > (long long)ExpMax - 1) return __real___multf3(a, b);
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

// x + y for normal x and y, y's sign given apart; nothing where the library
// must answer.
[[gnu::always_inline]] inline bool QuickSum(const Bits& x, const Bits& y, u64 ySign,
                                            long double& result) {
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
