// The software sine and cosine against libquadmath's binary128 ones.
#include "numeric/soft_sine_cosine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace numeric {
namespace {

extern "C" __float128 acosq(__float128);  // libquadmath

// |a - b| in units of 2^-64 of |b| (one to two units in the last place of an
// extended real) or, where b is that small, of 2^-143.
double UnitsApart(Binary128 a, Binary128 b) {
    const Binary128 d = a - b, size = b < 0 ? -b : b;
    return double((d < 0 ? -d : d) / std::max(size * 0x1p-64, Binary128(0x1p-143)));
}

TEST(SoftSineCosine, WithinAFewUnitsOfTheExtendedRealsLastPlace) {
    const Binary128 halfPi = acosq(0);
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> angle(-700, 700), fraction(0, 1);
    std::uniform_int_distribution<int> closeness(20, 112);
    double worst = 0;
    for (int i = 0; i < 100000; ++i) {
        // Angles of the model's size, small ones, and ones next to multiples
        // of pi/2 and of 1/64 (the table's points), where the parts cancel.
        Binary128 x = Binary128(angle(random)) + Binary128(fraction(random)) * 0x1p-53;
        if (i % 4 == 1) x = x * 0x1p-12;
        if (i % 4 == 2) {
            x = Binary128(int(angle(random))) * halfPi +
                Binary128(std::ldexp(fraction(random) - 0.5, -closeness(random)));
        }
        if (i % 4 == 3) x = Binary128(int(angle(random))) / 64 + x * 0x1p-40;
        const SineAndCosine soft = SinCos(x);
        const double sinUnits = UnitsApart(soft.sin, LibrarySin(x));
        const double cosUnits = UnitsApart(soft.cos, LibraryCos(x));
        worst = std::max({worst, sinUnits, cosUnits});
        ASSERT_LT(sinUnits, 8) << "sin of " << double(x);
        ASSERT_LT(cosUnits, 8) << "cos of " << double(x);
    }
    std::printf("worst: %.2f units\n", worst);
}

TEST(SoftSineCosine, TheSineOfMinusZeroIsMinusZero) {
    const SineAndCosine soft = SinCos(-Binary128(0));
    EXPECT_TRUE(std::signbit(double(soft.sin)));
    EXPECT_EQ(double(soft.cos), 1.0);
}

// Equal, or both NaN.
bool Same(Binary128 a, Binary128 b) {
    return a == b || (a != a && b != b);
}

TEST(SoftSineCosine, BeyondItsRangeTheLibraryAnswers) {
    for (const Binary128 x : {Binary128(1e7), Binary128(-3e30), Binary128(__builtin_inf())}) {
        const SineAndCosine soft = SinCos(x);
        EXPECT_TRUE(Same(soft.sin, LibrarySin(x))) << double(x);
        EXPECT_TRUE(Same(soft.cos, LibraryCos(x))) << double(x);
    }
}

}  // namespace
}  // namespace numeric
