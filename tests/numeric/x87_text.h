#pragma once
// x87 numbers for tests: built from a long double literal or fields, and
// printed as fields, so a failing comparison shows every bit.
#include <ostream>

#include "numeric/elementary.h"
#include "numeric/x87.h"

namespace numeric {

// The x87 real's fields of a long double, which is the x87 real here.
inline X87 FromLongDouble(long double x) {
    return detail::Fields(x);
}

inline X87 Make(bool negative, int field, std::uint64_t significand) {
    return {significand, std::uint16_t((negative ? 0x8000 : 0) | field)};
}

// The same number, or both NaN.
inline bool Same(X87 a, X87 b) {
    if (x87::IsNaN(a) || x87::IsNaN(b)) return x87::IsNaN(a) && x87::IsNaN(b);
    return a.significand == b.significand && a.signExponent == b.signExponent;
}

inline std::ostream& operator<<(std::ostream& out, X87 x) {
    const auto flags = out.flags();
    out << std::hex << "{0x" << x.signExponent << ", 0x" << x.significand << "}";
    out.flags(flags);
    return out;
}

}  // namespace numeric
