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

// sin r and cos r of the reduced angle, their magnitudes, with r itself.
template <int N>
struct Evaluated {
    Reduced<N> r;
    Fixed<N> sinR, cosR;
    int sinScale = 0, sinShift = 0;  // sin r = sinR * 2^sinScale, its bound shifted up
    u64 sinError = 0, cosError = 0;
};

// False when r is lost in the reduction's error.
template <int N>
bool EvaluateAt(const Finite& x, Evaluated<N>& e) {
    const Tables<N>& tables = TablesOf<N>();
    e.r = Reduce<N>(x);
    const Reduced<N>& r = e.r;
    const u64 seriesError = EvaluationError(tables.sine) + EvaluationError(tables.cosine) +
                            u64(tables.sine.count + tables.cosine.count);
    const Fixed<N> rounded = ShiftRight(r.magnitude, r.scale) + ShiftRight(FromInt<N>(1), 7);
    const int j = r.scale > 64 * N ? 0 : int(rounded.w[0] >> 55);
    if (j == 0) {
        // Scaled to [1/4, 1/2), so that sin r keeps its relative precision
        // (an exact tiny x is given so already).
        const int top = TopBit(r.magnitude);
        const int lift = 64 * N - 5 - top;
        if (top < 0 || lift > 64 * N - 100) return false;
        const Fixed<N> a = ShiftLeft(r.magnitude, lift);
        const int scale = r.scale + lift;
        const Fixed<N> w = 2 * scale >= 64 * N ? Fixed<N>{} : ShiftRight(a * a, 2 * scale);
        e.sinR = a * Evaluate(tables.sine, w);
        e.sinScale = -scale;
        e.sinError = 2 * (seriesError + r.error + 3);
        e.sinShift = lift;
        e.cosR = Evaluate(tables.cosine, w);
        e.cosError = 2 * (seriesError + r.error + 2);
    } else {
        const Fixed<N> t = r.magnitude - MulSmall(ShiftRight(FromInt<N>(1), 6), u64(j));
        const Fixed<N> w = t * t;
        const Fixed<N> c = Evaluate(tables.cosine, w), ts = t * Evaluate(tables.sine, w);
        e.sinR = tables.sinJ[j] * c + tables.cosJ[j] * ts;
        e.cosR = tables.cosJ[j] * c - tables.sinJ[j] * ts;
        e.sinError = e.cosError = 2 * (seriesError + r.error + 8);
    }
    return true;
}

// Where sin x and cos x come from: x = k pi/2 + r gives sin x = +-sin r for
// even k and +-cos r for odd k, and then the sign of x.
struct Signs {
    bool sinFromSin, sinNegative, cosNegative;
};

template <int N>
Signs SignsOf(const Finite& x, const Reduced<N>& r) {
    const int k = r.quadrant;
    const bool sinFromSin = k % 2 == 0;
    return {sinFromSin, (sinFromSin ? r.negative != (k == 2) : k == 3) != x.negative,
            sinFromSin ? k == 2 : (k == 1) != r.negative};
}

template <int N>
bool SinCosAt(const Finite& x, Request want, X87SinCos& out) {
    Evaluated<N> e;
    if (!EvaluateAt(x, e)) return false;
    const Signs s = SignsOf(x, e.r);
    bool proven = true;
    if (want.sin) {
        proven &= s.sinFromSin
                      ? RoundTo(e.sinR, e.sinScale, e.sinError, e.sinShift, s.sinNegative, out.sin)
                      : RoundTo(e.cosR, 0, e.cosError, 0, s.sinNegative, out.sin);
    }
    if (want.cos) {
        proven &= s.sinFromSin
                      ? RoundTo(e.cosR, 0, e.cosError, 0, s.cosNegative, out.cos)
                      : RoundTo(e.sinR, e.sinScale, e.sinError, e.sinShift, s.cosNegative, out.cos);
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

namespace {

// sin x and cos x with their signs, two words at scale 0, each within
// `error` ulps; false where sin r is kept scaled (r below 1/128) or lost.
bool QuickSinCos(const Finite& x, Fixed<2>& sin, Fixed<2>& cos, u64& error) {
    Evaluated<2> e;
    if (!EvaluateAt(x, e) || e.sinScale != 0) return false;
    const Signs s = SignsOf(x, e.r);
    const Fixed<2>& sinMagnitude = s.sinFromSin ? e.sinR : e.cosR;
    const Fixed<2>& cosMagnitude = s.sinFromSin ? e.cosR : e.sinR;
    sin = s.sinNegative ? -sinMagnitude : sinMagnitude;
    cos = s.cosNegative ? -cosMagnitude : cosMagnitude;
    error = e.sinError > e.cosError ? e.sinError : e.cosError;
    return true;
}

bool Rounded(const Fixed<2>& v, u64 error, X87& out) {
    return RoundTo(Abs(v), 0, error, 0, v.Negative(), out);
}

// thrice - 3x exactly as two words, when x is in [1/2, 2^12) and thrice is
// 3x rounded to the extended real (within a few units of x's last place).
bool ThriceRounding(const Finite& x, X87 thrice, Fixed<2>& d) {
    if (x.exponent < -1 || x.exponent > 11 || !x87::IsNormal(thrice)) return false;
    const Finite t = x87::Normalised(thrice);
    const int shift = t.exponent - x.exponent;
    if (t.negative != x.negative || shift < 1 || shift > 2) return false;
    const __int128 units = (__int128(t.m) << shift) - 3 * __int128(x.m);  // of 2^(exponent - 63)
    if (units < -4 || units > 4) return false;
    const __int128 raw = units * (__int128{1} << (x.exponent + 62));  // 125 fraction bits
    d = two_words::FromRaw(u128(x.negative ? -raw : raw));
    return true;
}

}  // namespace

// From sin x = s and cos x = c:
//   sin 2x = 2sc,  cos 2x = c^2 - s^2,
//   sin 3x = 4s(3/4 - s^2),  cos 3x = 4c(c^2 - 3/4),
// and for thrice = 3x + d, |d| <= 2^-50, sin(3x + d) = sin 3x + d cos 3x
// and cos(3x + d) = cos 3x - d sin 3x within d^2/2 + |d|^3/6 <= 2^24 + 1
// ulps. With E the bound of s and c and 9 ulps per product, the double
// angle's are within 4E + 18 ulps, the triple angle's within 11E + 72, and
// the rounded one's within 11E + 100 + 2^24. Whatever the rounding test
// cannot decide is computed on its own.
X87SinCosMultiples SinCosOfMultiples(X87 x, X87 twice, X87 thrice) {
    X87SinCosMultiples out{};
    bool once = false, doubled = false, tripled = false;
    if (x87::IsNormal(x) && x87::IsNormal(twice)) {
        const Finite f = x87::Normalised(x), t = x87::Normalised(twice);
        Fixed<2> s, c, d;
        u64 e = 0;
        if (t.negative == f.negative && t.exponent == f.exponent + 1 && t.m == f.m &&
            ThriceRounding(f, thrice, d) && QuickSinCos(f, s, c, e)) {
            once = Rounded(s, e, out.once.sin) && Rounded(c, e, out.once.cos);
            const Fixed<2> s2 = ShiftLeft(s * c, 1), c2 = c * c - s * s;
            doubled =
                Rounded(s2, 4 * e + 18, out.twice.sin) && Rounded(c2, 4 * e + 18, out.twice.cos);
            const Fixed<2> threeQuarters = ShiftRight(FromInt<2>(3), 2);
            const Fixed<2> s3 = ShiftLeft(s * (threeQuarters - s * s), 2);
            const Fixed<2> c3 = ShiftLeft(c * (c * c - threeQuarters), 2);
            const u64 e3 = 11 * e + 100 + (u64{1} << 24);
            tripled = Rounded(s3 + c3 * d, e3, out.thrice.sin) &&
                      Rounded(c3 - s3 * d, e3, out.thrice.cos);
        }
    }
    if (!once) out.once = SinCos(x);
    if (!doubled) out.twice = SinCos(twice);
    if (!tripled) out.thrice = SinCos(thrice);
    return out;
}

}  // namespace numeric
