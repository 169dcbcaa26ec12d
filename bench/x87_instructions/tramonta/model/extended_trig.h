#pragma once
// For the benchmark only: the model's sine, cosine and arc tangent as the x87
// unit's own instructions, to time the correctly rounded functions against.
// A bench-only build of the model library finds this header before the
// model's own.

namespace tramonta {

struct SineCosine {
    long double sin, cos;
};

inline SineCosine SinCos(long double x) {
    long double s, c;
    asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
    return SineCosine{s, c};
}

struct SineCosineMultiples {
    SineCosine once, twice, thrice;
};

inline SineCosineMultiples SinCosMultiples(long double x) {
    return {SinCos(x), SinCos(2 * x), SinCos(3 * x)};
}

inline long double ArcTangent2(long double y, long double x) {
    long double angle;
    asm("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    return angle;
}

inline long double ArcTangent(long double x) {
    return ArcTangent2(x, 1.0L);
}

}  // namespace tramonta
