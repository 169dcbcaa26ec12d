#pragma once
// Sine and cosine of an extended real. On x86 the processor's own x87
// instruction computes both at once, in extended precision, from the
// unreduced angle; it is several times faster than the C library's long
// double functions and agrees with them to a few units in the last place for
// the angles of the model (well below 2^63 rad).

#include <cfloat>
#include <cmath>

#include "numeric/extended_real.h"

#if !defined(__x86_64__) && !defined(__i386__) && LDBL_MANT_DIG == 113
#include "numeric/soft_sine_cosine.h"
#endif

namespace tramonta {

struct SineCosine {
    numeric::ExtendedReal sin, cos;
};

inline SineCosine SinCos(numeric::ExtendedReal x) {
#if defined(__x86_64__) || defined(__i386__)
    long double s, c;
    asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
    return SineCosine{s, c};
#elif LDBL_MANT_DIG == 113
    // Long double is binary128 in software here (WebAssembly): the library's
    // functions would give more digits than fsincos at many times the cost.
    const numeric::SineAndCosine sc = numeric::SinCos(static_cast<long double>(x));
    return SineCosine{sc.sin, sc.cos};
#else
    return SineCosine{std::sin(x), std::cos(x)};
#endif
}

}  // namespace tramonta
