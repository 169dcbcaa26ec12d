#pragma once
// Sine, cosine and arc tangent of the x87 extended real, correctly rounded:
// each result is the extended real nearest to the exact value (ties to even,
// which never occur), for every finite argument. They are computed in integer
// arithmetic only, so every processor and every browser gives the same bits.
// Special values as IEEE 754 and the x87 unit give them: the sine and arc
// tangent of a signed zero is that zero, the sine or cosine of an infinity is
// the real indefinite (a NaN), a NaN comes back quiet.
#include "numeric/x87.h"

namespace numeric {

struct X87SinCos {
    X87 sin, cos;
};

X87 Sin(X87 x);
X87 Cos(X87 x);
X87SinCos SinCos(X87 x);

// sin and cos of x, twice and thrice, where twice is 2x and thrice is 3x
// rounded to the extended real (or any other arguments): the three from one
// reduction of x where it can be proven, each correctly rounded.
struct X87SinCosMultiples {
    X87SinCos once, twice, thrice;
};
X87SinCosMultiples SinCosOfMultiples(X87 x, X87 twice, X87 thrice);
X87 Atan(X87 x);
// The angle of the point (x, y) from the positive x axis, in [-pi, pi].
X87 Atan2(X87 y, X87 x);

}  // namespace numeric
