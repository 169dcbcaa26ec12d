#pragma once
// The number type of the models: the x87 extended real, 64-bit significand
// with an explicit leading 1 and a 15-bit exponent. It is long double where
// that is the x87 real (x86-64); where long double is IEEE binary128
// (WebAssembly, aarch64) it is the x87 real in software, which gives the x87
// unit's digits and is quicker than binary128 in software.
#include <cfloat>

#if LDBL_MANT_DIG == 64
#include <limits>
namespace numeric {
using ExtendedReal = long double;
inline constexpr int ExtendedDigits = std::numeric_limits<long double>::digits;
}  // namespace numeric
#else
#include "numeric/soft_extended.h"
namespace numeric {
using ExtendedReal = SoftExtended;
inline constexpr int ExtendedDigits = SoftExtended::digits;
}  // namespace numeric
#endif

static_assert(numeric::ExtendedDigits == 64, "the models compute in the x87 extended real");
