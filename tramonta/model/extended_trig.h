#pragma once
// Sine, cosine and arc tangent of an extended real: the correctly rounded
// ones of numeric/ (sine and cosine from one reduction of the angle), the
// same bits on every processor and in every browser.

#include "numeric/elementary.h"

namespace tramonta {

struct SineCosine {
    long double sin, cos;
};

inline SineCosine SinCos(long double x) {
    const numeric::SineCosine sc = numeric::SinCos(plat::ExtendedReal(x));
    return SineCosine{static_cast<long double>(sc.sin), static_cast<long double>(sc.cos)};
}

inline long double ArcTangent(long double x) {
    return static_cast<long double>(numeric::Atan(plat::ExtendedReal(x)));
}

inline long double ArcTangent2(long double y, long double x) {
    return static_cast<long double>(numeric::Atan2(plat::ExtendedReal(y), plat::ExtendedReal(x)));
}

}  // namespace tramonta
