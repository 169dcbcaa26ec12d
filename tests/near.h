#pragma once
// EXPECT_NEAR for extended reals: GoogleTest's own takes doubles and would
// round the model's values before comparing them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

inline ::testing::AssertionResult NearInExtended(const char* aText, const char* bText,
                                                 const char* toleranceText, long double a,
                                                 long double b, long double tolerance) {
    if (std::fabs(a - b) <= tolerance) return ::testing::AssertionSuccess();
    std::ostringstream why;
    why.precision(21);
    why << aText << " = " << a << " and " << bText << " = " << b << " differ by "
        << std::fabs(a - b) << ", more than " << toleranceText << " = " << tolerance;
    return ::testing::AssertionFailure() << why.str();
}

#define EXPECT_NEAR_EXTENDED(a, b, tolerance) EXPECT_PRED_FORMAT3(NearInExtended, a, b, tolerance)
