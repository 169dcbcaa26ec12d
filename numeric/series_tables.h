#pragma once
// The constants of the correctly rounded functions at a precision of N words:
// pi, pi/2, sin(j/64), cos(j/64) and atan(j/64), and the coefficients of the
// short series that finish the job next to the table's points. Each is
// computed once, on first use, with one word more than needed and truncated,
// so each is within one ulp of its exact value.
#include <array>

#include "numeric/fixed_point.h"
#include "numeric/pi_bits.h"

namespace numeric {

// The table's points are j/64: a reduced angle or tangent is at most 1/128
// from the nearest, so the series run in w = t^2 <= 2^-14.
constexpr int TableSteps = 64;
constexpr int SineTableSize = 52;     // pi/4 * 64 = 50.3, and a rounding error
constexpr int TangentTableSize = 65;  // tangents up to 1
constexpr int MaxTerms = 80;          // the arc tangent's at 16 words: 2^-14k below 2^-1021

// How far below one ulp the series are cut: two words, the quick phase,
// keep only what its error bound of 2^39 ulps needs.
template <int N>
constexpr int CutSlack = N == 2 ? 32 : 0;

template <int N>
struct Series {
    // p(w) = c[0] + c[1] w + ... + c[count - 1] w^(count - 1); the first term
    // left out is below one ulp for every w <= 2^-14.
    std::array<Fixed<N>, MaxTerms> c;
    int count = 0;
};

// Horner's scheme, within count + 1 ulps of p(w) for 0 <= w <= 2^-14: each
// step's product loses at most one ulp, and the coefficients one each.
template <int N>
Fixed<N> Evaluate(const Series<N>& p, const Fixed<N>& w) {
    Fixed<N> sum = p.c[p.count - 1];
    for (int i = p.count - 2; i >= 0; --i) sum = sum * w + p.c[i];
    return sum;
}
template <int N>
u64 EvaluationError(const Series<N>& p) {
    return u64(p.count + 1);
}

// The quick phase's two words: the terms from w^2 on are summed in one word
// (3 integer bits, 61 fraction bits), since they are multiplied by w^2 <=
// 2^-28 afterwards: one word's error of 2^-59.9 or less then costs at most
// 2^-87.9, below 2^38 ulps of two words; the terms cut off add less than
// 2^33 more, and two-word products' 9 ulps in place of one below 2^10 on
// any path of the functions. Three times as fast, and the rounding test
// still has some 20 bits to spare.
template <>
[[gnu::always_inline]] inline Fixed<2> Evaluate(const Series<2>& p, const Fixed<2>& w) {
    using i64 = std::int64_t;
    const i64 w1 = i64(w.w[0]);
    i64 tail = i64(p.c[p.count - 1].w[0]);
    for (int i = p.count - 2; i >= 2; --i) {
        tail = i64(MulWideSigned(tail, w1) >> 61) + i64(p.c[i].w[0]);
    }
    Fixed<2> sum;
    sum.w[0] = u64(tail);
    sum = sum * w + p.c[1];
    return sum * w + p.c[0];
}
template <>
inline u64 EvaluationError(const Series<2>&) {
    return u64{1} << 39;
}

template <int N>
struct Tables {
    Fixed<N> pi, piHalf;
    std::array<Fixed<N>, SineTableSize> sinJ, cosJ;
    std::array<Fixed<N>, TangentTableSize> atanJ;
    // sin t = t S(t^2), cos t = C(t^2), atan t = t A(t^2).
    Series<N> sine, cosine, arcTangent;
};

namespace series {

// The series with coefficients (-1)^k |c_k|, where |c_k| = next(k, |c_(k-1)|)
// and |c_0| = 1, cut where |c_k| w^k for w = 2^-14 falls below one ulp, or
// for two words below 2^CutSlack ulps (their evaluation's bound covers it).
template <int N, int M, typename Next>
Series<N> Cut(Next next) {
    Series<N> s;
    Fixed<M> c = FromInt<M>(1);
    for (int k = 0; !Truncated<N>(ShiftRight(c, 14 * k + CutSlack<N>)).IsZero(); ++k) {
        s.c[k] = Truncated<N>(k % 2 == 0 ? c : -c);
        s.count = k + 1;
        c = next(k + 1, c);
    }
    return s;
}

// sin a and cos a by their Taylor series, for |a| < 1: the terms a^n / n!
// fall below one ulp of M words after a few dozen.
template <int M>
void SineCosine(const Fixed<M>& a, Fixed<M>& sin, Fixed<M>& cos) {
    Fixed<M> term = FromInt<M>(1);
    sin = cos = Fixed<M>{};
    for (int n = 0; !term.IsZero(); ++n) {
        const Fixed<M> signed_ = (n / 2) % 2 == 0 ? term : -term;
        if (n % 2 == 0) {
            cos = cos + signed_;
        } else {
            sin = sin + signed_;
        }
        term = DivSmall(term * a, u64(n + 1));
    }
}

// atan(j/64) by Euler's series: with x = j/64 and y = x^2 / (1 + x^2) <= 1/2,
// atan x = x / (1 + x^2) * sum over k of (2k)!! / (2k + 1)!! y^k, whose terms
// shrink at least by half each; x / (1 + x^2) = 64j / (4096 + j^2).
template <int M>
Fixed<M> ArcTangentOfStep(int j) {
    const u128 denominator = u128(TableSteps * TableSteps + j * j);
    const Fixed<M> y = Quotient<M>(u128(j * j), denominator);
    Fixed<M> term = Quotient<M>(u128(TableSteps * j), denominator), sum{};
    for (u64 k = 1; !term.IsZero(); ++k) {
        sum = sum + term;
        term = DivSmall(MulSmall(term * y, 2 * k), 2 * k + 1);
    }
    return sum;
}

template <int N>
Tables<N> Compute() {
    constexpr int M = N + 1;
    Tables<N> t;
    Fixed<M> pi;
    for (int i = 0; i < M; ++i) pi.w[i] = PiEighths[i];
    t.pi = Truncated<N>(pi);
    t.piHalf = Truncated<N>(ShiftRight(pi, 1));
    for (int j = 0; j < SineTableSize; ++j) {
        Fixed<M> s, c;
        SineCosine(Quotient<M>(u128(j), TableSteps), s, c);
        t.sinJ[j] = Truncated<N>(s);
        t.cosJ[j] = Truncated<N>(c);
    }
    for (int j = 0; j < TangentTableSize; ++j) t.atanJ[j] = Truncated<N>(ArcTangentOfStep<M>(j));
    // 1/(2k+1)!, 1/(2k)! and 1/(2k+1).
    t.sine =
        Cut<N, M>([](int k, const Fixed<M>& c) { return DivSmall(c, u64(2 * k * (2 * k + 1))); });
    t.cosine =
        Cut<N, M>([](int k, const Fixed<M>& c) { return DivSmall(c, u64(2 * k * (2 * k - 1))); });
    t.arcTangent =
        Cut<N, M>([](int k, const Fixed<M>&) { return DivSmall(FromInt<M>(1), u64(2 * k + 1)); });
    return t;
}

}  // namespace series

template <int N>
const Tables<N>& TablesOf() {
    static const Tables<N> tables = series::Compute<N>();
    return tables;
}

}  // namespace numeric
