#pragma once
// The fields of the x87 extended real, apart from any floating-point type:
// a 64-bit significand with its integer bit (63) explicit, and the sign (bit
// 15) with the exponent biased by 16383 (bits 0-14). A denormal has exponent
// field 0 and the value significand * 2^-16445.
#include <cstdint>

namespace numeric {

struct X87 {
    std::uint64_t significand;
    std::uint16_t signExponent;
};

namespace x87 {

constexpr int Bias = 16383;
constexpr int ExponentField = 0x7fff;  // infinities and NaN
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

inline bool Negative(X87 x) {
    return (x.signExponent >> 15) != 0;
}
inline int Field(X87 x) {
    return x.signExponent & ExponentField;
}
inline bool IsNaN(X87 x) {
    return Field(x) == ExponentField && (x.significand << 1) != 0;
}
inline bool IsInfinite(X87 x) {
    return Field(x) == ExponentField && (x.significand << 1) == 0;
}
inline bool IsZero(X87 x) {
    return Field(x) != ExponentField && x.significand == 0;
}
// Neither zero, denormal, infinite nor NaN, with its integer bit.
inline bool IsNormal(X87 x) {
    return Field(x) != 0 && Field(x) != ExponentField && (x.significand & IntegerBit) != 0;
}
inline X87 Quiet(X87 nan) {
    return {nan.significand | IntegerBit | QuietBit, nan.signExponent};
}
// The x87 unit's answer to an invalid operation, the "real indefinite".
constexpr X87 Indefinite{IntegerBit | QuietBit, 0xffff};
inline X87 One(bool negative) {
    return {IntegerBit, std::uint16_t((negative ? 0x8000 : 0) | Bias)};
}
inline X87 WithSign(X87 x, bool negative) {
    return {x.significand,
            std::uint16_t((x.signExponent & ExponentField) | (negative ? 0x8000 : 0))};
}

// A finite number that is not zero, normalised: |x| = m * 2^(exponent - 63)
// with the top bit of m set, also for a denormal.
struct Finite {
    bool negative;
    int exponent;
    std::uint64_t m;
};

inline Finite Normalised(X87 x) {
    const int field = Field(x);
    const int shift = __builtin_clzll(x.significand);
    return {Negative(x), (field == 0 ? 1 : field) - Bias - shift, x.significand << shift};
}

}  // namespace x87
}  // namespace numeric
