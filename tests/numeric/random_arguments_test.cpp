// A million random arguments over the ranges the models use, against MPFR:
// angles up to 2,000 rad, tangents of every size, points in every quadrant.
// Zero differences.
#include <gtest/gtest.h>

#include <random>

#include "numeric/correctly_rounded.h"
#include "numeric/elementary.h"
#include "tests/numeric/mpfr_reference.h"
#include "tests/numeric/x87_text.h"

namespace numeric {
namespace {

// A random significand and a random exponent from [lowest, highest].
X87 Random(std::mt19937_64& random, int lowest, int highest) {
    // Magnitudes run from 2^lowest to just under 2^(highest + 1), since the significand adds a
    // factor below 2. The order of the draws is part of the test: two of them moved into one
    // call's arguments would have no fixed order, and a seed could then give other cases.
    const int exponent = std::uniform_int_distribution<int>(lowest, highest)(random);
    const bool negative = (random() & 1) != 0;
    // With the integer bit set the value is normal as long as the biased exponent stays within 1
    // to 32766, which is what exponents -16382 to 16383 give.
    return Make(negative, exponent + x87::Bias, random() | x87::IntegerBit);
}

template <typename Ours, typename Reference>
void ExpectNoDifference(const char* what, int count, Ours ours, Reference reference) {
    int differences = 0;
    for (int i = 0; i < count; ++i) {
        const X87 result = ours(i), expected = reference(i);
        // && leaves the count alone on a match. It keeps rising past the five cases printed, so
        // the last check shows the full number.
        if (!Same(result, expected) && ++differences <= 5) {
            ADD_FAILURE() << what << " case " << i << ": " << result << " instead of " << expected;
        }
    }
    EXPECT_EQ(differences, 0) << what;
}

TEST(CorrectlyRounded, RandomAnglesUpTo2000Radians) {
    std::mt19937_64 random(1);
    std::vector<X87> angles(350000);
    // Exponent 10 reaches just under 2^11 = 2048, which covers the 2,000 rad.
    for (X87& x : angles) x = Random(random, -12, 10);
    ExpectNoDifference(
        "sin", int(angles.size()), [&](int i) { return SinCos(angles[i]).sin; },
        [&](int i) { return reference::Sin(angles[i]); });
    ExpectNoDifference(
        "cos", int(angles.size()), [&](int i) { return SinCos(angles[i]).cos; },
        [&](int i) { return reference::Cos(angles[i]); });
}

// sin and cos of x, 2x and 3x from one reduction of x, 3x rounded as the
// models round it: inside the range where the three come from one another
// and beyond it.
TEST(CorrectlyRounded, RandomAnglesAndTheirDoubleAndTriple) {
    std::mt19937_64 random(5);
    struct Multiples {
        X87 x, twice, thrice;
    };
    std::vector<Multiples> angles(200000);
    for (Multiples& a : angles) {
        a.x = Random(random, -4, 13);
        const ExtendedReal x = detail::Real(a.x);
        a.twice = detail::Fields(2 * x);
        // 3x can need two bits more than x, so this is a rounded value, while 2x is exact. The
        // reference later takes the sine of this rounded argument, not of the exact 3x.
        a.thrice = detail::Fields(3 * x);
    }
    std::vector<X87SinCosMultiples> ours(angles.size());
    for (size_t i = 0; i < angles.size(); ++i) {
        ours[i] = SinCosOfMultiples(angles[i].x, angles[i].twice, angles[i].thrice);
    }
    // Each pair ties a result to the argument it must be checked against, so one loop serves all
    // three multiples.
    const std::pair<X87SinCos X87SinCosMultiples::*, X87 Multiples::*> parts[] = {
        {&X87SinCosMultiples::once, &Multiples::x},
        {&X87SinCosMultiples::twice, &Multiples::twice},
        {&X87SinCosMultiples::thrice, &Multiples::thrice}};
    for (const auto& [result, argument] : parts) {
        ExpectNoDifference(
            "sin", int(angles.size()), [&](int i) { return (ours[i].*result).sin; },
            [&](int i) { return reference::Sin(angles[i].*argument); });
        ExpectNoDifference(
            "cos", int(angles.size()), [&](int i) { return (ours[i].*result).cos; },
            [&](int i) { return reference::Cos(angles[i].*argument); });
    }
}

TEST(CorrectlyRounded, RandomTangentsOfEverySize) {
    std::mt19937_64 random(2);
    std::vector<X87> tangents(300000);
    for (size_t i = 0; i < tangents.size(); ++i) {
        // Every tenth tangent, 30,000 in all, is drawn from the whole normal range; the rest stay
        // between 2^-70 and 2^71.
        tangents[i] = i % 10 == 0 ? Random(random, -16382, 16383) : Random(random, -70, 70);
    }
    ExpectNoDifference(
        "atan", int(tangents.size()), [&](int i) { return Atan(tangents[i]); },
        [&](int i) { return reference::Atan(tangents[i]); });
}

TEST(CorrectlyRounded, RandomPointsInEveryQuadrant) {
    std::mt19937_64 random(3);
    std::vector<X87> ys(300000), xs(300000);
    for (size_t i = 0; i < ys.size(); ++i) {
        // Signs and exponents of y and x are drawn independently, which gives the four quadrants
        // and ratios |y / x| from about 2^-41 to 2^41.
        ys[i] = Random(random, -20, 20);
        xs[i] = Random(random, -20, 20);
    }
    ExpectNoDifference(
        "atan2", int(ys.size()), [&](int i) { return Atan2(ys[i], xs[i]); },
        [&](int i) { return reference::Atan2(ys[i], xs[i]); });
}

TEST(CorrectlyRounded, RandomHugeAngles) {
    std::mt19937_64 random(4);
    std::vector<X87> angles(50000);
    // Starts at 2^11, where the first test's angles end, and goes up to the largest finite
    // exponent.
    for (X87& x : angles) x = Random(random, 11, 16383);
    ExpectNoDifference(
        "sin", int(angles.size()), [&](int i) { return Sin(angles[i]); },
        [&](int i) { return reference::Sin(angles[i]); });
    ExpectNoDifference(
        "cos", int(angles.size()), [&](int i) { return Cos(angles[i]); },
        [&](int i) { return reference::Cos(angles[i]); });
}

}  // namespace
}  // namespace numeric
