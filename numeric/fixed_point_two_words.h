#pragma once
// The quick phase's numbers, two words, in the compiler's 128-bit integers:
// the same results as the general loops of fixed_point.h, a few times
// faster. Included at the end of fixed_point.h.

namespace numeric {

namespace two_words {

using i128 = __int128;

inline u128 Raw(const Fixed<2>& a) {
    return u128(a.w[0]) << 64 | a.w[1];
}
inline Fixed<2> FromRaw(u128 r) {
    Fixed<2> a;
    a.w[0] = u64(r >> 64);
    a.w[1] = u64(r);
    return a;
}

}  // namespace two_words

template <>
inline Fixed<2> operator+(const Fixed<2>& a, const Fixed<2>& b) {
    return two_words::FromRaw(two_words::Raw(a) + two_words::Raw(b));
}

template <>
inline Fixed<2> operator-(const Fixed<2>& a) {
    return two_words::FromRaw(u128(0) - two_words::Raw(a));
}

template <>
inline Fixed<2> operator-(const Fixed<2>& a, const Fixed<2>& b) {
    return two_words::FromRaw(two_words::Raw(a) - two_words::Raw(b));
}

template <>
inline Fixed<2> ShiftRight(const Fixed<2>& a, int s) {
    const two_words::i128 r = two_words::i128(two_words::Raw(a));
    return two_words::FromRaw(u128(s >= 128 ? (r < 0 ? -1 : 0) : r >> s));
}

template <>
inline Fixed<2> ShiftLeft(const Fixed<2>& a, int s) {
    return two_words::FromRaw(s >= 128 ? 0 : two_words::Raw(a) << s);
}

template <>
inline int TopBit(const Fixed<2>& a) {
    if (a.w[0] != 0) return 127 - __builtin_clzll(a.w[0]);
    return a.w[1] != 0 ? 63 - __builtin_clzll(a.w[1]) : -1;
}

// The product of the unsigned readings from three 64-bit products (the low
// words' product, below 2^128, left out), made signed by subtracting the
// other factor from the high half for each negative one; its bits from 125
// up. Within 9 ulps, below the exact value, without a branch; the quick
// phase's bound (series_tables.h) carries it.
template <>
[[gnu::always_inline]] inline Fixed<2> operator*(const Fixed<2>& a, const Fixed<2>& b) {
    const u128 x = two_words::Raw(a), y = two_words::Raw(b);
    const u64 x1 = u64(x >> 64), x0 = u64(x), y1 = u64(y >> 64), y0 = u64(y);
    const u128 cross1 = MulWide(x1, y0), cross0 = MulWide(x0, y1);
    const u128 middle = u128(u64(cross1)) + u64(cross0);
    u128 high = MulWide(x1, y1) + (cross1 >> 64) + (cross0 >> 64) + (middle >> 64);
    high -= (a.Negative() ? y : 0) + (b.Negative() ? x : 0);
    return two_words::FromRaw(high << 3 | u64(middle) >> 61);
}

}  // namespace numeric
