// Quick path for IEEE binary128 division in WebAssembly (linked with
// --wrap=__divtf3): finite normal operands with a normal quotient, rounded to
// nearest with ties to even. Every other case goes to the library.
//
// The quotient of the significands is estimated in double, refined twice by
// the exact remainder, and settled by the remainder's bounds, so that the
// result is exact however the estimates err, as long as each remainder fits
// in 128 bits; the bounds below show that it does with room to spare.
#include <cmath>
#include <cstdint>

#include "numeric/binary128/binary128_bits.h"

extern "C" long double __real___divtf3(long double a, long double b);

using namespace numeric;
using namespace numeric::binary128;

namespace {

// n * 2^113 - q * b modulo 2^128, for n below 2^114; the true remainder
// lies within 2^127 of 0 wherever it is taken.
U128 Remainder(const U128& n, const U128& q, const U128& b) {
    return Sub({n.lo << 49, 0}, MulLow(q, b));
}

}  // namespace

extern "C" long double __wrap___divtf3(long double a, long double b) {
    const Bits x = BitsOf(a), y = BitsOf(b);
    const u64 ex = ExponentOf(x), ey = ExponentOf(y);
    if (!Normal(ex) || !Normal(ey)) return __real___divtf3(a, b);
    U128 n = Significand(x);
    const U128 m = Significand(y);
    // n/m in [1, 2): n doubled when it is the smaller.
    long long e = (long long)ex - (long long)ey + Bias;
    if (Less(n, m)) {
        n = {(n.hi << 1) | (n.lo >> 63), n.lo << 1};
        --e;
    }
    if (e < 1) return __real___divtf3(a, b);

    // Q = floor(n * 2^113 / m) in [2^113, 2^114): 113 bits and the round bit.
    // The estimate: n and m rounded to 53 bits, one over m and the product
    // rounded, within 4 * 2^-53 relative, and so within 2^63 of Q.
    const double nd = double((n.hi << 14) | (n.lo >> 50));  // n / 2^50, n below 2^114
    const double md = double((m.hi << 12) | (m.lo >> 52));  // m / 2^52
    const double rm = 1 / md;
    const u64 q52 = u64(nd * rm * 0x1p59);  // q / 2^52: Q / 2^52 = n/m * 2^61 = nd/md * 2^59
    U128 q{q52 >> 12, q52 << 52};
    // First refinement. R = n * 2^113 - q * m is a multiple of 2^52 here, and
    // R / 2^52 = n * 2^61 - (q / 2^52) * m lies within 2^63 * 2^113 / 2^52 =
    // 2^124 of 0. Q - q is R / m = (R / 2^52) * rm, below 2^63, added in
    // steps of 8 so that it fits an int64 whatever its rounding.
    const U128 r52 = Sub({(n.hi << 61) | (n.lo >> 3), n.lo << 61}, MulLow({0, q52}, m));
    q = AddSigned(q, std::int64_t(ToDouble(r52) * rm * 0x1p-3) * 8);
    // q is now within 2^63 * 6 * 2^-53 + 8 of Q, below 2^13, so R is below
    // 2^13 * 2^113 and exact modulo 2^128.
    U128 r = Remainder(n, q, m);
    q = AddSigned(q, std::int64_t(ToDouble(r) * rm * 0x1p-52));
    // Within two of Q now (the step is cut toward zero); steps of one settle
    // it, the remainder in [0, m).
    r = Remainder(n, q, m);
    while (Negative(r)) {
        q = AddSigned(q, -1);
        r = Add(r, m);
    }
    while (!Less(r, m)) {
        q = AddSigned(q, 1);
        r = Sub(r, m);
    }

    const bool round = q.lo & 1, sticky = (r.hi | r.lo) != 0;
    U128 s{q.hi >> 1, (q.lo >> 1) | (q.hi << 63)};
    if (round && (sticky || (s.lo & 1))) {
        s = Add(s, {0, 1});
        if (s.hi >> 49) {  // rounded up to 2^113
            s = {s.hi >> 1, 0};
            ++e;
        }
    }
    if (e > (long long)ExpMax - 1) return __real___divtf3(a, b);
    return Real((x.hi ^ y.hi) & SignBit, u64(e), s.hi, s.lo);
}
