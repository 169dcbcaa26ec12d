#pragma once
// Sine, cosine and arc tangent of an extended real: the correctly rounded
// ones of numeric/ (sine and cosine from one reduction of the angle), the
// same bits on every processor and in every browser.

#include "numeric/elementary.h"

namespace tramonta {

using numeric::SinCos;
using numeric::SinCosMultiples;
using numeric::SineCosine;

inline numeric::ExtendedReal ArcTangent(numeric::ExtendedReal x) {
    return numeric::Atan(x);
}

inline numeric::ExtendedReal ArcTangent2(numeric::ExtendedReal y, numeric::ExtendedReal x) {
    return numeric::Atan2(y, x);
}

}  // namespace tramonta
