#pragma once
// Signed fixed-point numbers of N 64-bit words, the arithmetic of the
// correctly rounded functions. A value is a two's complement integer of 64N
// bits read with 3 integer bits: raw / 2^(64N - 3), in [-4, 4). Word 0 is the
// most significant. Products and quotients are truncated: each loses less
// than one unit of the last place (an "ulp" below: 2^(3 - 64N)).
#include <array>
#include <cstdint>

namespace numeric {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// The full product of two words. WebAssembly has no such instruction and
// the compiler makes a 128-bit product a library call there: it is four
// products of 32-bit halves inline instead.
inline u128 MulWide(u64 a, u64 b) {
#ifdef __wasm__
    constexpr u64 low = 0xffffffff;
    const u64 a0 = a & low, a1 = a >> 32, b0 = b & low, b1 = b >> 32;
    const u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u64 middle = (p00 >> 32) + (p01 & low) + (p10 & low);
    return u128(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32)) << 64 |
           (middle << 32 | (p00 & low));
#else
    return u128(a) * b;
#endif
}

// The same of two signed words: the unsigned product less 2^64 times the
// other factor for each negative one.
inline __int128 MulWideSigned(std::int64_t a, std::int64_t b) {
    const u128 product = MulWide(u64(a), u64(b));
    return __int128(product - (a < 0 ? u128(u64(b)) << 64 : 0) - (b < 0 ? u128(u64(a)) << 64 : 0));
}

template <int N>
struct Fixed {
    static constexpr int FractionBits = 64 * N - 3;
    std::array<u64, N> w{};

    bool Negative() const { return (w[0] >> 63) != 0; }
    bool IsZero() const {
        for (u64 x : w)
            if (x != 0) return false;
        return true;
    }
};

template <int N>
Fixed<N> operator+(const Fixed<N>& a, const Fixed<N>& b) {
    Fixed<N> r;
    u64 carry = 0;
    for (int i = N - 1; i >= 0; --i) {
        const u128 s = u128(a.w[i]) + b.w[i] + carry;
        r.w[i] = u64(s);
        carry = u64(s >> 64);
    }
    return r;
}

template <int N>
Fixed<N> operator-(const Fixed<N>& a) {
    Fixed<N> r;
    u64 borrow = 0;
    for (int i = N - 1; i >= 0; --i) {
        const u128 d = u128(0) - a.w[i] - borrow;
        r.w[i] = u64(d);
        borrow = u64(d >> 64) & 1;
    }
    return r;
}

template <int N>
Fixed<N> operator-(const Fixed<N>& a, const Fixed<N>& b) {
    return a + -b;
}

template <int N>
Fixed<N> Abs(const Fixed<N>& a) {
    return a.Negative() ? -a : a;
}

// The integer k as a fixed-point number, |k| < 4.
template <int N>
Fixed<N> FromInt(int k) {
    Fixed<N> r;
    r.w[0] = u64(std::int64_t(k)) << 61;
    return r;
}

// a * 2^-s for s >= 0, rounded toward minus infinity.
template <int N>
Fixed<N> ShiftRight(const Fixed<N>& a, int s) {
    const u64 fill = a.Negative() ? ~u64{0} : 0;
    Fixed<N> r;
    const int words = s / 64, bits = s % 64;
    for (int i = N - 1; i >= 0; --i) {
        const int from = i - words;
        const u64 hi = from >= 0 ? a.w[from] : fill;
        const u64 lo = from - 1 >= 0 ? a.w[from - 1] : fill;
        r.w[i] = bits == 0 ? hi : (hi >> bits) | (lo << (64 - bits));
    }
    return r;
}

// a * 2^s for s >= 0; the caller keeps the result in range.
template <int N>
Fixed<N> ShiftLeft(const Fixed<N>& a, int s) {
    Fixed<N> r;
    const int words = s / 64, bits = s % 64;
    for (int i = 0; i < N; ++i) {
        const int from = i + words;
        const u64 hi = from < N ? a.w[from] : 0;
        const u64 lo = from + 1 < N ? a.w[from + 1] : 0;
        r.w[i] = bits == 0 ? hi : (hi << bits) | (lo >> (64 - bits));
    }
    return r;
}

// The position of the highest set bit of a positive value's raw integer
// (64N - 1 is the sign bit), -1 for zero.
template <int N>
int TopBit(const Fixed<N>& a) {
    for (int i = 0; i < N; ++i)
        if (a.w[i] != 0) return 64 * (N - i) - 1 - __builtin_clzll(a.w[i]);
    return -1;
}

// a * b, truncated toward zero.
template <int N>
Fixed<N> operator*(const Fixed<N>& a, const Fixed<N>& b) {
    const bool negative = a.Negative() != b.Negative();
    const Fixed<N> x = Abs(a), y = Abs(b);
    // The full product of the magnitudes, word 0 most significant; only the
    // words that reach the kept half are summed.
    std::array<u64, 2 * N> p{};
    for (int i = N - 1; i >= 0; --i) {
        u64 carry = 0;
        for (int j = N - 1; j >= 0; --j) {
            const u128 t = MulWide(x.w[i], y.w[j]) + p[i + j + 1] + carry;
            p[i + j + 1] = u64(t);
            carry = u64(t >> 64);
        }
        p[i] = carry;
    }
    // raw = p / 2^(64N - 3): the high N words of p * 8.
    Fixed<N> r;
    for (int i = 0; i < N; ++i) r.w[i] = (p[i] << 3) | (p[i + 1] >> 61);
    return negative ? -r : r;
}

// a * k for a small k >= 0; the caller keeps the result in range.
template <int N>
Fixed<N> MulSmall(const Fixed<N>& a, u64 k) {
    const bool negative = a.Negative();
    const Fixed<N> x = Abs(a);
    Fixed<N> r;
    u64 carry = 0;
    for (int i = N - 1; i >= 0; --i) {
        const u128 t = MulWide(x.w[i], k) + carry;
        r.w[i] = u64(t);
        carry = u64(t >> 64);
    }
    return negative ? -r : r;
}

// a / k for k > 0, truncated toward zero.
template <int N>
Fixed<N> DivSmall(const Fixed<N>& a, u64 k) {
    const bool negative = a.Negative();
    const Fixed<N> x = Abs(a);
    Fixed<N> r;
    u128 rest = 0;
    for (int i = 0; i < N; ++i) {
        const u128 u = (rest << 64) | x.w[i];
        r.w[i] = u64(u / k);
        rest = u % k;
    }
    return negative ? -r : r;
}

// n / d for 0 <= n < 4d and 0 < d < 2^120, truncated: exact long division,
// as many bits a step as the 128-bit remainder leaves room for.
template <int N>
Fixed<N> Quotient(u128 n, u128 d) {
    Fixed<N> r;
    u128 rest = n % d;
    r.w[0] = u64(n / d) << 61;  // the integer part, < 4
    const u64 dHigh = u64(d >> 64);
    const int width = dHigh != 0 ? 128 - __builtin_clzll(dHigh) : 64 - __builtin_clzll(u64(d));
    const int step = 128 - width < 64 ? 128 - width : 64;
    for (int bit = Fixed<N>::FractionBits; bit > 0;) {
        const int take = bit < step ? bit : step;
        const u128 u = rest << take;
        const u64 q = u64(u / d);  // below 2^take
        rest = u % d;
        bit -= take;
        // q * 2^bit into the raw words: at most two of them.
        const int word = N - 1 - bit / 64, offset = bit % 64;
        r.w[word] |= q << offset;
        if (offset != 0 && word > 0) r.w[word - 1] |= q >> (64 - offset);
    }
    return r;
}

// The first N words of a longer number, truncated.
template <int N, int M>
Fixed<N> Truncated(const Fixed<M>& a) {
    static_assert(M >= N);
    Fixed<N> r;
    for (int i = 0; i < N; ++i) r.w[i] = a.w[i];
    return r;
}

}  // namespace numeric

#include "numeric/fixed_point_two_words.h"
