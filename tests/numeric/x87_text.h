#pragma once
// x87 numbers for tests: built from a long double literal or fields, and
// printed as fields, so a failing comparison shows every bit.
#include <cstring>
#include <ostream>

#include "numeric/x87.h"

namespace numeric {

inline X87 FromLongDouble(long double x) {
    X87 f;
    std::memcpy(&f.significand, &x, sizeof f.significand);
    std::memcpy(&f.signExponent, reinterpret_cast<const char*>(&x) + sizeof f.significand,
                sizeof f.signExponent);
    return f;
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
