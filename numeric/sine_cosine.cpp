// Correctly rounded sine and cosine of the x87 extended real, Ziv's way: the
// reduced angle and the two functions are computed in fixed point with a
// bound on the error, and when the rounding test cannot decide, again with
// more words: 2 (125 fraction bits) first, then 4, 8 and 16.
//
// Reduction (Payne and Hanek): |x| = m 2^q with m < 2^64; x * 2/pi modulo 4
// needs only the bits of 2/pi from position q - 1 on, since those before
// give multiples of 4; N + 1 words of them times m leave y = x * 2/pi mod 4
// with an error below 2 ulps. With k the integer nearest to y and z = y - k,
// x = k pi/2 + r, r = z pi/2 in [-pi/4, pi/4] with an error below 6 ulps.
// Next to a multiple of pi/2, r is small and its relative error large; the
// test then fails and more words follow.
//
// Evaluation: r = j/64 + t with |t| <= 1/128, and
//   sin r = sin(j/64) C + cos(j/64) t S,  cos r = cos(j/64) C - sin(j/64) t S
// with S and C the series of sin t / t and cos t in w = t^2 (series_tables.h).
// Each product and each table entry is within one ulp, so each of sin r and
// cos r is within 3K + |r's error| + 8 ulps, K terms in the series; the bound
// used is twice that. For |r| < 1/128 (j = 0), sin r = r S(w) is computed
// from r scaled to [1/4, 1/2), so its error stays relative.
#include <utility>

#include "numeric/correctly_rounded.h"
#include "numeric/round_to_x87.h"
#include "numeric/series_tables.h"

namespace numeric {
namespace {

using x87::Finite;

// |r| < pi/4 as a fixed-point number: r = sign * (magnitude * 2^-scale),
// error in ulps of magnitude.
template <int N>
struct Reduced {
    int quadrant;  // x = quadrant * pi/2 + r, modulo 2 pi
    bool negative;
    Fixed<N> magnitude;
    int scale;
    u64 error;
};

// m's product with N + 1 words of 2/pi starting at bit `first` (the first
// bit after the point is 1), N + 2 words, the most significant first.
template <int N>
std::array<u64, N + 2> TimesTwoOverPi(u64 m, int first) {
    const int word = (first - 1) / 64, bit = (first - 1) % 64;
    std::array<u64, N + 2> p{};
    u64 carry = 0;
    for (int i = N; i >= 0; --i) {
        const u64 hi = TwoOverPi[word + i];
        const u64 window = bit == 0 ? hi : (hi << bit) | (TwoOverPi[word + i + 1] >> (64 - bit));
        const u128 t = MulWide(window, m) + carry;
        p[i + 1] = u64(t);
        carry = u64(t >> 64);
    }
    p[0] = carry;
    return p;
}

template <int N>
Reduced<N> Reduce(const Finite& x) {
    const Tables<N>& tables = TablesOf<N>();
    // Below pi/4 the angle is its own reduction, exact.
    constexpr u64 piQuarter = 0xc90fdaa22168c234;  // pi/4 * 2^64, rounded down
    if (x.exponent < -1 || (x.exponent == -1 && x.m <= piQuarter)) {
        if (x.exponent < -7) {
            // Kept scaled: m's top bit at 2^-2.
            Fixed<N> r;
            r.w[N - 1] = x.m;
            return {0, false, ShiftLeft(r, 64 * N - 68), -(x.exponent + 2), 0};
        }
        Fixed<N> r;
        r.w[N - 1] = x.m;
        return {0, false, ShiftLeft(r, x.exponent - 63 + Fixed<N>::FractionBits), 0, 0};
    }
    const int q = x.exponent - 63;
    const int first = q - 1 > 1 ? q - 1 : 1;
    const std::array<u64, N + 2> p = TimesTwoOverPi<N>(x.m, first);
    // y = p / 2^shift; its N words with 3 integer bits end at bit
    // shift - FractionBits of p.
    const int shift = first + 64 * (N + 1) - 1 - q;
    const int low = shift - Fixed<N>::FractionBits;  // 65 to 131
    Fixed<N> y;
    const int words = low / 64, bits = low % 64;
    for (int i = 0; i < N; ++i) {
        const int from = N + 1 - words - (N - 1 - i);  // the word of p holding y's word i's low end
        const u64 lo = from >= 0 ? p[from] : 0;
        const u64 hi = from - 1 >= 0 ? p[from - 1] : 0;
        y.w[i] = bits == 0 ? lo : (lo >> bits) | (hi << (64 - bits));
    }
    // y modulo 4, plus 1/2: its integer part is the nearest quadrant.
    y.w[0] &= ~(u64{1} << 63);
    y = y + ShiftRight(FromInt<N>(1), 1);
    const int quadrant = int(y.w[0] >> 61) & 3;
    y.w[0] &= ~(u64{7} << 61);
    const Fixed<N> z = y - ShiftRight(FromInt<N>(1), 1);
    const Fixed<N> r = z * tables.piHalf;
    return {quadrant, r.Negative(), Abs(r), 0, 6};
}

struct Request {
    bool sin, cos;
};

template <int N>
bool SinCosAt(const Finite& x, Request want, X87SinCos& out) {
    const Tables<N>& tables = TablesOf<N>();
    Reduced<N> r = Reduce<N>(x);
    Fixed<N> sinR, cosR;
    int sinScale = 0, sinShift = 0;
    u64 sinError, cosError;
    const u64 seriesError = EvaluationError(tables.sine) + EvaluationError(tables.cosine) +
                            u64(tables.sine.count + tables.cosine.count);
    const Fixed<N> rounded = ShiftRight(r.magnitude, r.scale) + ShiftRight(FromInt<N>(1), 7);
    const int j = r.scale > 64 * N ? 0 : int(rounded.w[0] >> 55);
    if (j == 0) {
        // Scaled to [1/4, 1/2), so that sin r keeps its relative precision
        // (an exact tiny x is given so already).
        const int top = TopBit(r.magnitude);
        const int lift = 64 * N - 5 - top;
        if (top < 0 || lift > 64 * N - 100) return false;  // r lost in the reduction's error
        const Fixed<N> a = ShiftLeft(r.magnitude, lift);
        const int scale = r.scale + lift;
        const Fixed<N> w = 2 * scale >= 64 * N ? Fixed<N>{} : ShiftRight(a * a, 2 * scale);
        sinR = a * Evaluate(tables.sine, w);
        sinScale = -scale;
        sinError = 2 * (seriesError + r.error + 3);
        sinShift = lift;
        cosR = Evaluate(tables.cosine, w);
        cosError = 2 * (seriesError + r.error + 2);
    } else {
        const Fixed<N> t = r.magnitude - MulSmall(ShiftRight(FromInt<N>(1), 6), u64(j));
        const Fixed<N> w = t * t;
        const Fixed<N> c = Evaluate(tables.cosine, w), ts = t * Evaluate(tables.sine, w);
        sinR = tables.sinJ[j] * c + tables.cosJ[j] * ts;
        cosR = tables.cosJ[j] * c - tables.sinJ[j] * ts;
        sinError = cosError = 2 * (seriesError + r.error + 8);
    }
    // sin and cos of |x| from those of r, then the sign of x.
    const int k = r.quadrant;
    const bool sinFromSin = k % 2 == 0;
    const bool sinNegative = (sinFromSin ? r.negative != (k == 2) : k == 3) != x.negative;
    const bool cosNegative = sinFromSin ? k == 2 : (k == 1) != r.negative;
    bool proven = true;
    if (want.sin) {
        proven &= sinFromSin ? RoundTo(sinR, sinScale, sinError, sinShift, sinNegative, out.sin)
                             : RoundTo(cosR, 0, cosError, 0, sinNegative, out.sin);
    }
    if (want.cos) {
        proven &= sinFromSin ? RoundTo(cosR, 0, cosError, 0, cosNegative, out.cos)
                             : RoundTo(sinR, sinScale, sinError, sinShift, cosNegative, out.cos);
    }
    return proven;
}

X87SinCos Finished(X87 x, Request want) {
    if (x87::IsNaN(x)) return {x87::Quiet(x), x87::Quiet(x)};
    if (x87::IsInfinite(x)) return {x87::Indefinite, x87::Indefinite};
    if (x87::IsZero(x)) return {x, x87::One(false)};
    const Finite f = x87::Normalised(x);
    // Below 2^-32, x - x^3/6 and 1 - x^2/2 lie closer to x and to 1 than
    // half the spacing of the extended reals there.
    if (f.exponent < -32) return {x, x87::One(false)};
    X87SinCos out{};
    if (SinCosAt<2>(f, want, out) || SinCosAt<4>(f, want, out) || SinCosAt<8>(f, want, out)) {
        return out;
    }
    SinCosAt<16>(f, want, out);
    return out;
}

}  // namespace

X87 Sin(X87 x) {
    return Finished(x, {true, false}).sin;
}

X87 Cos(X87 x) {
    return Finished(x, {false, true}).cos;
}

X87SinCos SinCos(X87 x) {
    return Finished(x, {true, true});
}

}  // namespace numeric
