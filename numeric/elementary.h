#pragma once
// Correctly rounded sine, cosine and arc tangent of the extended real the
// models compute in: long double where that is the x87 real, its software
// form where long double is binary128. The conversions to and from the x87
// fields are exact.
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "numeric/correctly_rounded.h"
#include "numeric/extended_real.h"

namespace numeric {

struct SineCosine {
    ExtendedReal sin, cos;
};

namespace detail {

#if LDBL_MANT_DIG == 113
inline X87 Fields(ExtendedReal x) {
    return ToX87(x);
}
inline ExtendedReal Real(X87 x) {
    return FromX87(x);
}
#else
// The x87 real's own memory layout: the significand, then sign and exponent.
inline X87 Fields(long double x) {
    X87 f;
    std::memcpy(&f.significand, &x, sizeof f.significand);
    std::memcpy(&f.signExponent, reinterpret_cast<const char*>(&x) + sizeof f.significand,
                sizeof f.signExponent);
    return f;
}
inline long double Real(X87 f) {
    long double x = 0;
    std::memcpy(&x, &f.significand, sizeof f.significand);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof f.significand, &f.signExponent,
                sizeof f.signExponent);
    return x;
}
#endif

}  // namespace detail

// A test build of the models (tests/numeric) reports every argument; the
// programs compile this to nothing.
enum class Function { Sin, Cos, SinCos, SinCosMultiples, Atan, Atan2 };
#ifdef NUMERIC_RECORD_ARGUMENTS
namespace recording {
void Note(Function f, X87 first, X87 second);
}
#endif
inline X87 Noted([[maybe_unused]] Function f, X87 first, [[maybe_unused]] X87 second = {}) {
#ifdef NUMERIC_RECORD_ARGUMENTS
    recording::Note(f, first, second);
#endif
    return first;
}

inline ExtendedReal Sin(ExtendedReal x) {
    return detail::Real(Sin(Noted(Function::Sin, detail::Fields(x))));
}
inline ExtendedReal Cos(ExtendedReal x) {
    return detail::Real(Cos(Noted(Function::Cos, detail::Fields(x))));
}
inline SineCosine SinCos(ExtendedReal x) {
    const X87SinCos r = SinCos(Noted(Function::SinCos, detail::Fields(x)));
    return {detail::Real(r.sin), detail::Real(r.cos)};
}
struct SineCosineMultiples {
    SineCosine once, twice, thrice;
};
// sin and cos of x, 2x and 3x (the product rounded as any other).
inline SineCosineMultiples SinCosMultiples(ExtendedReal x) {
    const ExtendedReal twice = 2 * x, thrice = 3 * x;
    const X87SinCosMultiples r =
        SinCosOfMultiples(Noted(Function::SinCosMultiples, detail::Fields(x)),
                          detail::Fields(twice), detail::Fields(thrice));
    const auto real = [](X87SinCos both) {
        return SineCosine{detail::Real(both.sin), detail::Real(both.cos)};
    };
    return {real(r.once), real(r.twice), real(r.thrice)};
}
inline ExtendedReal Atan(ExtendedReal x) {
    return detail::Real(Atan(Noted(Function::Atan, detail::Fields(x))));
}
inline ExtendedReal Atan2(ExtendedReal y, ExtendedReal x) {
    const X87 b = detail::Fields(x);
    return detail::Real(Atan2(Noted(Function::Atan2, detail::Fields(y), b), b));
}

}  // namespace numeric
