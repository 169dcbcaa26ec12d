// Quick path for the square root of IEEE binary128 in WebAssembly (linked
// with --wrap=sqrtl): positive normal numbers, rounded to nearest. Zeros,
// subnormals, negatives, infinities and NaN go to the library.
//
// The root is estimated in double, refined twice by Newton steps on the
// exact remainder and settled by the remainder's bounds, so that the result
// is exact however the estimates err, as long as each remainder fits in 128
// bits; the bounds below show that it does with room to spare.
#include <cmath>
#include <cstdint>

#include "numeric/binary128/binary128_bits.h"

extern "C" long double __real_sqrtl(long double x);

using namespace numeric;
using namespace numeric::binary128;

namespace {

// n - s * s modulo 2^128, n given by its value modulo 2^128.
U128 Remainder(const U128& n, const U128& s) {
    return Sub(n, MulLow(s, s));
}

}  // namespace

extern "C" long double __wrap_sqrtl(long double a) {
    const Bits x = BitsOf(a);
    const u64 ex = ExponentOf(x);
    if ((x.hi & SignBit) != 0 || !Normal(ex)) return __real_sqrtl(a);
    // a = m * 2^(ex - Bias - 112). With n = m * 2^112, or m * 2^113 where
    // ex - Bias is odd, the root's significand is S = sqrt(n) in
    // [2^112, 2^113), and its exponent (ex + Bias) / 2, rounded down.
    const U128 m = Significand(x);
    const int odd = (ex & 1) == 0;
    const U128 nLow{m.lo << (48 + odd), 0};  // n modulo 2^128

    // The estimate: m rounded to 53 bits, its root rounded and cut to 54
    // bits, within 2^-51.4 relative, and so within 2^61.6 of S.
    const double md = double((m.hi << 14) | (m.lo >> 50));  // m / 2^50
    // s / 2^60; S / 2^60 = sqrt(m * 2^odd / 2^50) * 2^21
    const u64 s60 = u64(std::sqrt(odd ? 2 * md : md) * 0x1p21);
    const double rs = 1 / double(s60);
    U128 s{s60 >> 4, s60 << 60};
    // First Newton step: S - s = (n - s^2) / (S + s), taken as (n - s^2) / 2s,
    // too large by (S - s)^2 / 2s, below 2^10.2. n - s^2 is a multiple of 2^112
    // here, and (n - s^2) / 2^112 = m * 2^odd - (s / 2^56)^2 lies within
    // 2^61.6 * 2^114 / 2^112 of 0.
    const U128 m2 = odd ? U128{(m.hi << 1) | (m.lo >> 63), m.lo << 1} : m;
    const U128 r112 = Sub(m2, Mul64(s60 << 4, s60 << 4));
    s = AddSigned(s, std::int64_t(ToDouble(r112) * rs * 0x1p51));
    // s is now within 2^10.2 + 2^61.6 * 5 * 2^-53 + 1 of S, below 2^12, so
    // n - s^2 is below 2^12 * 2^114 and exact modulo 2^128.
    U128 r = Remainder(nLow, s);
    s = AddSigned(s, std::int64_t(ToDouble(r) * rs * 0x1p-61));
    // Within two of floor(S) now (the step is cut toward zero); steps of one
    // settle it, 0 <= n - s^2 <= 2s.
    r = Remainder(nLow, s);
    U128 twice{(s.hi << 1) | (s.lo >> 63), s.lo << 1};
    while (Negative(r)) {
        s = AddSigned(s, -1);
        twice = AddSigned(twice, -2);
        r = Add(r, AddSigned(twice, 1));
    }
    while (Less(twice, r)) {
        r = Sub(r, AddSigned(twice, 1));
        s = AddSigned(s, 1);
        twice = AddSigned(twice, 2);
    }
    // S lies above s + 1/2 exactly when n - s^2 > s; never on it, since
    // n - s^2 - s = 1/4 has no integer solution.
    u64 e = (ex + Bias) >> 1;
    if (Less(s, r)) {
        s = AddSigned(s, 1);
        if (s.hi >> 49) {  // rounded up to 2^113
            s = {s.hi >> 1, 0};
            ++e;
        }
    }
    return Real(0, e, s.hi, s.lo);
}
