#pragma once
// The number type of the models: the x87 extended real, 64-bit significand
// with an explicit leading 1 and a 15-bit exponent. It is long double where
// that is the x87 real (x86-64); where long double is IEEE binary128
// (WebAssembly, aarch64) it is the x87 real in software, which gives the x87
// unit's digits and is quicker than binary128 in software.
//
// Sqrt, Abs, Trunc (the whole part) and NearbyInt (the nearest whole number,
// halves to even) are exact or correctly rounded in both forms; LlRint is
// NearbyInt as a long long.
#include <cfloat>

#if LDBL_MANT_DIG == 64
#include <cmath>
#include <limits>
namespace numeric {
using ExtendedReal = long double;
inline constexpr int ExtendedDigits = std::numeric_limits<long double>::digits;
inline long double Sqrt(long double x) {
    return std::sqrt(x);
}
inline long double Abs(long double x) {
    return std::fabs(x);
}
inline long double Trunc(long double x) {
    return std::trunc(x);
}
inline long double NearbyInt(long double x) {
    return std::nearbyint(x);
}
inline long long LlRint(long double x) {
    return std::llrint(x);
}
}  // namespace numeric
#else
#include "numeric/soft_extended.h"
namespace numeric {
using ExtendedReal = SoftExtended;
inline constexpr int ExtendedDigits = SoftExtended::digits;
inline long long LlRint(const SoftExtended& x) {
    return static_cast<long long>(static_cast<Binary128>(NearbyInt(x)));
}
}  // namespace numeric
#endif

static_assert(numeric::ExtendedDigits == 64, "the models compute in the x87 extended real");
