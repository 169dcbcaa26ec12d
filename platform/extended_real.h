#pragma once
// The number type of the flight's innermost loop: the x87 extended real. It
// is long double where that is the x87 real (x86-64); where long double is
// IEEE binary128 (WebAssembly) it is the x87 real in software, which gives
// the x87 unit's digits and is quicker than binary128 in software.
#include <cfloat>

#if LDBL_MANT_DIG == 113
#include "platform/soft_extended.h"
namespace plat {
using ExtendedReal = extended::SoftExtended;
}
#else
namespace plat {
using ExtendedReal = long double;
}
#endif
