#pragma once
// Sine and cosine of an extended real. On x86 the processor's own x87
// instruction computes both at once, in extended precision, from the
// unreduced angle; it is several times faster than the C library's long
// double functions and agrees with them to a few units in the last place for
// the angles of the model (well below 2^63 rad).

#include <cmath>

namespace tramonta {

struct SineCosine {
    long double sin, cos;
};

inline SineCosine SinCos(long double x) {
#if defined(__x86_64__) || defined(__i386__)
    long double s, c;
    asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
    return SineCosine{s, c};
#else
    return SineCosine{std::sin(x), std::cos(x)};
#endif
}

}  // namespace tramonta
