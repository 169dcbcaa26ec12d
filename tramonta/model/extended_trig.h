#pragma once
// Sine and cosine of an extended real. On x86 the processor's own x87
// instruction computes both at once, in extended precision, from the
// unreduced angle. Elsewhere (WebAssembly, aarch64) the correctly rounded
// functions of numeric/ compute them in integers.

#include "numeric/elementary.h"

namespace tramonta {

using numeric::SineCosine;

#if defined(__x86_64__) || defined(__i386__)
inline SineCosine SinCos(long double x) {
    long double s, c;
    asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
    return SineCosine{s, c};
}
#else
using numeric::SinCos;
#endif

}  // namespace tramonta
