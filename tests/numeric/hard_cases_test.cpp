// The correctly rounded functions against MPFR on the cases where a quick
// evaluation goes wrong: next to multiples of pi/2 and pi/4 (where the
// reduced angle cancels), tiny and huge arguments, the boundaries of the
// shortcuts, denormals, and the special values with the bits the x87 unit
// gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/correctly_rounded.h"
#include "numeric/elementary.h"
#include "numeric/pi_bits.h"
#include "tests/numeric/mpfr_reference.h"
#include "tests/numeric/x87_text.h"

namespace numeric {
namespace {

// The x87 numbers nearest to k * pi/2 * 2^-scale's multiples, found with
// MPFR, and their two neighbours on each side.
std::vector<X87> NearMultiplesOfPi(int divisor) {
    std::vector<X87> out;
    const std::vector<long> multiples = {1,     2,      3,        4,        5,       7,
                                         10,    100,    355,      710,      1000,    6381,
                                         12762, 100000, 1L << 30, 1L << 40, 1L << 62};
    for (long k : multiples) {
        reference::Real pi(X87{0, 0});
        // Setting the precision discards the value given above. With 256 bits the product and the
        // quotient stay far more exact than the 64 bits of an x87 real, so the rounding that
        // counts is the one in mpfr_get_ld.
        mpfr_set_prec(pi.get(), 256);
        mpfr_const_pi(pi.get(), MPFR_RNDN);
        mpfr_mul_si(pi.get(), pi.get(), k, MPFR_RNDN);
        mpfr_div_ui(pi.get(), pi.get(), unsigned(divisor), MPFR_RNDN);
        const long double nearest = mpfr_get_ld(pi.get(), MPFR_RNDN);
        long double x = nearest;
        // Two steps down, then five values upwards, cover the nearest number and two on each side;
        // k is positive, so towards zero is down.
        for (int i = 0; i < 2; ++i) x = std::nextafter(x, 0.0L);
        for (int i = 0; i < 5; ++i, x = std::nextafter(x, INFINITY)) {
            out.push_back(FromLongDouble(x));
            out.push_back(FromLongDouble(-x));
        }
    }
    return out;
}

// Powers of two with the numbers just below and above, in both signs, so that a limit lying at
// such a power is tried from both sides. Below 2^-16445, the least denormal, comes zero, so both
// zeros are among the arguments.
std::vector<X87> Boundaries() {
    std::vector<X87> out;
    for (int e : {-16445, -16382, -200, -66, -65, -64, -34, -33, -32, -31,  -8,    -7,   -1,
                  0,      1,      10,   11,  62,  63,  64,  65,  100, 1000, 16000, 16383}) {
        const long double p = std::ldexp(1.0L, e);
        for (long double x : {p, std::nextafter(p, 0.0L), std::nextafter(p, INFINITY)}) {
            out.push_back(FromLongDouble(x));
            out.push_back(FromLongDouble(-x));
        }
    }
    out.push_back(FromLongDouble(LDBL_MAX));
    out.push_back(FromLongDouble(0.78539816339744830961L));  // the largest angle left unreduced
    out.push_back(FromLongDouble(0.7853981633974483097L));
    out.push_back(Make(false, 0, 1));                  // the least denormal
    out.push_back(Make(true, 0, 0x7fffffffffffffff));  // the largest
    return out;
}

// The single functions are held against MPFR first; the pair is then held against the single
// functions, which ties it to the same reference.
void ExpectAllAgree(const std::vector<X87>& arguments) {
    for (X87 x : arguments) {
        EXPECT_PRED2(Same, Sin(x), reference::Sin(x)) << "sin " << x;
        EXPECT_PRED2(Same, Cos(x), reference::Cos(x)) << "cos " << x;
        EXPECT_PRED2(Same, Atan(x), reference::Atan(x)) << "atan " << x;
        const X87SinCos both = SinCos(x), expected = reference::SinCos(x);
        EXPECT_PRED2(Same, both.sin, Sin(x)) << x;
        EXPECT_PRED2(Same, both.cos, Cos(x)) << x;
        // This checks the reference itself: its pair decodes MPFR's combined ternary value, which
        // the single functions do not use.
        EXPECT_PRED2(Same, expected.sin, reference::Sin(x)) << "MPFR's sin_cos " << x;
        EXPECT_PRED2(Same, expected.cos, reference::Cos(x)) << "MPFR's sin_cos " << x;
        // With 2x and 3x as the models form them: next to k pi/4 and k pi/6
        // these cancel where x does not.
        const X87 twice = FromLongDouble(2 * detail::Real(x)),
                  thrice = FromLongDouble(3 * detail::Real(x));
        // Each result is compared at the argument that was passed in, not at an exact 3x, so a
        // rounding made while forming 3x affects both sides alike.
        const X87SinCosMultiples m = SinCosOfMultiples(x, twice, thrice);
        for (const auto& [ours, argument] :
             {std::pair{m.once, x}, std::pair{m.twice, twice}, std::pair{m.thrice, thrice}}) {
            EXPECT_PRED2(Same, ours.sin, reference::Sin(argument)) << "sin " << argument;
            EXPECT_PRED2(Same, ours.cos, reference::Cos(argument)) << "cos " << argument;
        }
    }
}

// Near even multiples the sine almost vanishes, near odd ones the cosine.
TEST(CorrectlyRounded, NextToMultiplesOfHalfPi) {
    ExpectAllAgree(NearMultiplesOfPi(2));
}

// For k = 1, x is about 0.7854 and 2x about 1.5708, so the cosine of 2x almost vanishes while that
// of x does not.
TEST(CorrectlyRounded, NextToMultiplesOfQuarterPi) {
    ExpectAllAgree(NearMultiplesOfPi(4));
}

// For k = 1, x is about 0.5236 and 3x about 1.5708, which puts the tripled angle next to pi/2.
TEST(CorrectlyRounded, NextToMultiplesOfSixthPi) {
    ExpectAllAgree(NearMultiplesOfPi(6));
}

TEST(CorrectlyRounded, TinyHugeAndAtTheShortcuts) {
    ExpectAllAgree(Boundaries());
}

TEST(CorrectlyRounded, SpecialValuesKeepTheirBits) {
    const X87 plusZero = Make(false, 0, 0), minusZero = Make(true, 0, 0);
    const X87 plusInf = Make(false, 0x7fff, x87::IntegerBit),
              minusInf = Make(true, 0x7fff, x87::IntegerBit);
    // The quiet bit is clear, and the sign and the low bits 0x1234 mark this NaN, so a result that
    // put another NaN in its place would be noticed.
    const X87 signalling = Make(true, 0x7fff, x87::IntegerBit | 0x1234);
    const X87 one = x87::One(false);
    struct Row {
        const char* what;
        X87 result, expected;
    };
    const Row rows[] = {
        {"sin +0", Sin(plusZero), plusZero},
        {"sin -0", Sin(minusZero), minusZero},
        {"cos -0", Cos(minusZero), one},
        {"atan -0", Atan(minusZero), minusZero},
        {"sin inf", Sin(plusInf), x87::Indefinite},
        {"cos -inf", Cos(minusInf), x87::Indefinite},
        {"sin NaN is quiet", Sin(signalling), x87::Quiet(signalling)},
        {"atan NaN is quiet", Atan(signalling), x87::Quiet(signalling)},
        {"atan2 NaN, 1", Atan2(signalling, one), x87::Quiet(signalling)},
        {"atan2 1, NaN", Atan2(one, signalling), x87::Quiet(signalling)},
    };
    for (const Row& row : rows) {
        // The fields are compared as bits because -0 equals +0 as a number and a NaN equals
        // nothing, not even itself.
        EXPECT_EQ(row.result.significand, row.expected.significand) << row.what;
        EXPECT_EQ(row.result.signExponent, row.expected.signExponent) << row.what;
    }
}

TEST(CorrectlyRounded, AngleOfAPointInEveryQuadrantAndOnTheAxes) {
    std::vector<X87> values;
    // The value just above 1 gives ratios next to 1, and so angles next to pi/4. The extreme
    // powers give quotients outside the x87 range: 2^-16440 over 2^16000 is 2^-32440, far below
    // the least denormal.
    for (long double v : {0.0L, 1.0L, 0.5L, 3.0L, 1e-30L, 1e30L, 0x1p-16440L, 0x1p-16445L,
                          0x1p16000L, 1.0000000000000000001L, HUGE_VALL}) {
        values.push_back(FromLongDouble(v));
        // Negating zero matters too: with x = -1, y = +0 gives pi and y = -0 gives -pi.
        values.push_back(FromLongDouble(-v));
    }
    values.push_back(Make(false, 0x7fff, x87::IntegerBit | x87::QuietBit));
    for (X87 y : values) {
        for (X87 x : values) {
            EXPECT_PRED2(Same, Atan2(y, x), reference::Atan2(y, x)) << "atan2 " << y << " " << x;
        }
    }
}

// The smallest angles round into the denormals, halfway cases down.
TEST(CorrectlyRounded, AnglesSmallEnoughToBeDenormal) {
    const X87 three = FromLongDouble(3.0L), two = FromLongDouble(2.0L);
    // In units of the least denormal, y = 3 over x = 2 is 1.5, which would round to the even 2.
    // The angle is slightly smaller than the quotient, so the right result is 1.
    for (X87 y : {Make(false, 0, 1), Make(false, 0, 3), Make(true, 0, 0xffff),
                  Make(false, 1, x87::IntegerBit), Make(false, 0, 0x7fffffffffffffff),
                  FromLongDouble(0x1p-16300L)}) {
        // Over 2^66 the least normal number, 2^-16382, gives 2^-16448, less than half the least
        // denormal, so the result is zero. For y = 2^-16300 it stays normal, at 2^-16366.
        for (X87 x :
             {three, two, FromLongDouble(1.5L), FromLongDouble(0x1p66L), FromLongDouble(0x1p70L)}) {
            EXPECT_PRED2(Same, Atan2(y, x), reference::Atan2(y, x)) << "atan2 " << y << " " << x;
        }
    }
}

// The constants' bits, again with MPFR.
TEST(CorrectlyRounded, PiAndTwoOverPiBits) {
    reference::Real pi(X87{0, 0});
    // The 64 bits beyond the length of the 2/pi table keep rounding errors out of its last word.
    mpfr_set_prec(pi.get(), 64 * TwoOverPiWords + 64);
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    reference::Real fraction(X87{0, 0});
    mpfr_set_prec(fraction.get(), 64 * TwoOverPiWords + 64);
    // Peels the fraction into 64-bit words, highest first: multiply by 2^64, take the integer part
    // as the word, keep the rest. The fraction must start below 1, or the first word would not
    // fit, and it is used up by the call.
    const auto words = [&](int count, const u64* expected, const char* what) {
        for (int i = 0; i < count; ++i) {
            mpfr_mul_2ui(fraction.get(), fraction.get(), 64, MPFR_RNDN);
            mpz_t z;
            mpz_init(z);
            // Rounding towards zero is needed here: to nearest could give a word one too large and
            // leave a negative rest.
            mpfr_get_z(z, fraction.get(), MPFR_RNDZ);
            // mpz_export writes nothing for a zero integer, so the word must already be 0.
            u64 word = 0;
            mpz_export(&word, nullptr, 1, sizeof word, 0, 0, z);
            mpfr_sub_z(fraction.get(), fraction.get(), z, MPFR_RNDN);
            // Cleared before the assertion, because a failing ASSERT_EQ returns from the lambda at
            // once. It leaves only the lambda, so the other table is still compared.
            mpz_clear(z);
            ASSERT_EQ(word, expected[i]) << what << " word " << i;
        }
    };
    // Dividing by 2^3 is exact and brings pi below 1, to about 0.393.
    mpfr_div_2ui(fraction.get(), pi.get(), 3, MPFR_RNDN);
    words(PiEighthsWords, PiEighths, "pi/8");
    // The fraction is set afresh from pi, which the first comparison left untouched; 2/pi, about
    // 0.637, is below 1 as it stands.
    mpfr_ui_div(fraction.get(), 2, pi.get(), MPFR_RNDN);
    words(TwoOverPiWords, TwoOverPi, "2/pi");
}

}  // namespace
}  // namespace numeric
