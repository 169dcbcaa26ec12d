#pragma once
// Correctly rounded sine, cosine and arc tangent of the extended real the
// models compute in: long double where that is the x87 real, its software
// form where long double is binary128. The conversions to and from the x87
// fields are exact.
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "numeric/correctly_rounded.h"
#include "platform/extended_real.h"

namespace numeric {

struct SineCosine {
    plat::ExtendedReal sin, cos;
};

namespace detail {

#if LDBL_MANT_DIG == 113
// Through the binary128 bits, which have room for every x87 value: the same
// biased exponent, the significand below the integer bit in the fraction's
// top 63 bits, and a denormal's exponent field 0 in both.
inline X87 Fields(plat::ExtendedReal x) {
    const plat::extended::Binary128 b(x);
    std::uint64_t w[2];
    std::memcpy(w, &b, sizeof w);
    const std::uint16_t signExponent = std::uint16_t(w[1] >> 48);
    const std::uint64_t integerBit = (signExponent & x87::ExponentField) != 0 ? x87::IntegerBit : 0;
    return {integerBit | (w[1] << 16 >> 1) | (w[0] >> 49), signExponent};
}
inline plat::ExtendedReal Real(X87 x) {
    const std::uint64_t w[2] = {x.significand << 49,
                                std::uint64_t(x.signExponent) << 48 | (x.significand << 1 >> 16)};
    plat::extended::Binary128 b;
    std::memcpy(&b, w, sizeof b);
    return plat::ExtendedReal(b);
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
enum class Function { Sin, Cos, SinCos, Atan, Atan2 };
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

inline plat::ExtendedReal Sin(plat::ExtendedReal x) {
    return detail::Real(Sin(Noted(Function::Sin, detail::Fields(x))));
}
inline plat::ExtendedReal Cos(plat::ExtendedReal x) {
    return detail::Real(Cos(Noted(Function::Cos, detail::Fields(x))));
}
inline SineCosine SinCos(plat::ExtendedReal x) {
    const X87SinCos r = SinCos(Noted(Function::SinCos, detail::Fields(x)));
    return {detail::Real(r.sin), detail::Real(r.cos)};
}
inline plat::ExtendedReal Atan(plat::ExtendedReal x) {
    return detail::Real(Atan(Noted(Function::Atan, detail::Fields(x))));
}
inline plat::ExtendedReal Atan2(plat::ExtendedReal y, plat::ExtendedReal x) {
    const X87 b = detail::Fields(x);
    return detail::Real(Atan2(Noted(Function::Atan2, detail::Fields(y), b), b));
}

}  // namespace numeric
