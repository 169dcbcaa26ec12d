#pragma once
// Sine and cosine of an extended real. On x86 the processor's own x87
// instruction computes both at once, in extended precision, from the
// unreduced angle. Elsewhere (WebAssembly, aarch64) the correctly rounded
// functions of numeric/ compute them in integers.

#include "numeric/extended_real.h"

#if !defined(__x86_64__) && !defined(__i386__)
#include "numeric/elementary.h"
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
#else
    const numeric::SineCosine sc = numeric::SinCos(x);
    return SineCosine{sc.sin, sc.cos};
#endif
}

}  // namespace tramonta
