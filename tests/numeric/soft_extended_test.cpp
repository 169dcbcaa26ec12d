// The software extended real against the x87 unit itself, bit for bit.
#include "numeric/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace numeric {
namespace {

using u64 = std::uint64_t;

long double X87(bool negative, int exponent, u64 significand) {
    unsigned char b[sizeof(long double)] = {};
    const std::uint16_t top = std::uint16_t((negative ? 0x8000 : 0) | exponent);
    std::memcpy(b, &significand, 8);
    std::memcpy(b + 8, &top, 2);
    long double x;
    std::memcpy(&x, b, sizeof x);
    return x;
}

std::string Hex(Binary128 x) {
    u64 b[2];
    std::memcpy(b, &x, sizeof b);
    char text[40];
    std::snprintf(text, sizeof text, "%016llx%016llx", (unsigned long long)b[1],
                  (unsigned long long)b[0]);
    return text;
}

// Equal bits, or both NaN.
bool Same(Binary128 a, Binary128 b) {
    if (a != a || b != b) return a != a && b != b;
    return Hex(a) == Hex(b);
}

Binary128 Soft(long double x) {
    return Binary128(x);
}

struct Operation {
    const char* name;
    std::function<long double(long double, long double)> hardware;
    std::function<SoftExtended(SoftExtended, SoftExtended)> software;
};

const Operation Operations[] = {
    {"+", [](long double a, long double b) { return a + b; },
     [](SoftExtended a, SoftExtended b) { return a + b; }},
    {"-", [](long double a, long double b) { return a - b; },
     [](SoftExtended a, SoftExtended b) { return a - b; }},
    {"*", [](long double a, long double b) { return a * b; },
     [](SoftExtended a, SoftExtended b) { return a * b; }},
    {"/", [](long double a, long double b) { return a / b; },
     [](SoftExtended a, SoftExtended b) { return a / b; }},
    {"sqrt", [](long double a, long double) { return std::sqrt(a); },
     [](SoftExtended a, SoftExtended) { return Sqrt(a); }},
    {"-x", [](long double a, long double) { return -a; },
     [](SoftExtended a, SoftExtended) { return -a; }},
    {"abs", [](long double a, long double) { return std::fabs(a); },
     [](SoftExtended a, SoftExtended) { return Abs(a); }},
    {"trunc", [](long double a, long double) { return std::trunc(a); },
     [](SoftExtended a, SoftExtended) { return Trunc(a); }},
    {"nearbyint", [](long double a, long double) { return std::nearbyint(a); },
     [](SoftExtended a, SoftExtended) { return NearbyInt(a); }},
    {"to double", [](long double a, long double) { return (long double)double(a); },
     [](SoftExtended a, SoftExtended) { return SoftExtended(static_cast<double>(a)); }},
    // Comparisons as 0 or 1.
    {"==", [](long double a, long double b) { return (long double)(a == b); },
     [](SoftExtended a, SoftExtended b) { return SoftExtended(a == b); }},
    {"<", [](long double a, long double b) { return (long double)(a < b); },
     [](SoftExtended a, SoftExtended b) { return SoftExtended(a < b); }},
    {">", [](long double a, long double b) { return (long double)(a > b); },
     [](SoftExtended a, SoftExtended b) { return SoftExtended(a > b); }},
    {"<=", [](long double a, long double b) { return (long double)(a <= b); },
     [](SoftExtended a, SoftExtended b) { return SoftExtended(a <= b); }},
    {">=", [](long double a, long double b) { return (long double)(a >= b); },
     [](SoftExtended a, SoftExtended b) { return SoftExtended(a >= b); }},
};

bool Denormal(long double x) {
    return x != 0 && std::fabs(x) < std::numeric_limits<long double>::min();
}

// Fails with the operands where the software differs from the x87 unit; a
// result from a denormal operand or a denormal result, computed in binary128
// and rounded again, may differ in its last bit.
void Compare(const Operation& op, long double a, long double b) {
    const long double x87 = op.hardware(a, b);
    const Binary128 expected = Soft(x87);
    const Binary128 got = Binary128(op.software(Soft(a), Soft(b)));
    const bool twice = Denormal(a) || Denormal(b) || Denormal(x87);
    const bool near = twice && (Same(Soft(std::nextafter(x87, 0.0L)), got) ||
                                Same(Soft(std::nextafter(x87, 2 * x87)), got));
    ASSERT_TRUE(Same(expected, got) || near)
        << Hex(Soft(a)) << " " << op.name << " " << Hex(Soft(b)) << ": x87 " << Hex(expected)
        << ", software " << Hex(got);
}

// Operands that reach every path: any bits; significands with many trailing
// zeros, whose sums and products are exact or ties; neighbours, which
// cancel; equal magnitudes; squares of 32-bit numbers and their neighbours.
class Operands {
  public:
    std::pair<long double, long double> Next() {
        const long double a = Any();
        switch (random_() % 6) {
            case 0:
                return {a, Any()};
            case 1:
                return {Short(), Short()};
            case 2:
                return {a, std::nextafter(a, random_() % 2 ? a * 2 : a / 2)};
            case 3:
                return {a, -a};
            case 4: {
                const long double r = Short(32);
                return {r * r, a};
            }
            default: {
                const long double r = Short(32);
                return {std::nextafter(r * r, random_() % 2 ? 0.0L : 4 * r * r), a};
            }
        }
    }

  private:
    long double Any() {
        return X87(random_() % 2, 16383 + int(random_() % 160) - 80, random_() | (u64{1} << 63));
    }
    // At most `bits` significant bits.
    long double Short(int bits = 0) {
        const int keep = bits != 0 ? bits : 1 + int(random_() % 64);
        const u64 s = (random_() | (u64{1} << 63)) >> (64 - keep) << (64 - keep);
        return X87(random_() % 2, 16383 + int(random_() % 20) - 10, s);
    }

    std::mt19937_64 random_{20261218};
};

TEST(SoftExtended, GivesTheX87ResultsBitForBit) {
    Operands operands;
    for (int i = 0; i < 400000; ++i) {
        auto [a, b] = operands.Next();
        for (const Operation& op : Operations) {
            ASSERT_NO_FATAL_FAILURE(
                Compare(op, op.name == std::string("sqrt") ? std::fabs(a) : a, b));
        }
    }
}

TEST(SoftExtended, ZerosInfinitiesNaNAndTheEdgesOfTheRangeAsTheX87Unit) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double max = std::numeric_limits<long double>::max();
    const long double least = std::numeric_limits<long double>::min();  // least normal
    const long double values[] = {0.0L, -0.0L, inf, -inf, NAN, 1.0L, -3.5L, max, -max, least,
                                  -least, 2.0L, 0.5L, 1e-4000L, 1e4000L, std::nextafter(max, 0.0L),
                                  1.5L * least,
                                  // denormals
                                  least / 3, -0x1p-16440L,
                                  // 1 less a value 65 places below it, and less its lower neighbour
                                  -0x8.000000000000001p-68L, std::nextafter(1.0L, 0.0L),
                                  // halves and the ends of whole numbers
                                  0.5L, -2.5L, 3.5L, 0x1p62L + 0.5L, -0x1p63L + 1, 0x1p64L};
    for (const long double a : values) {
        for (const long double b : values) {
            for (const Operation& op : Operations) ASSERT_NO_FATAL_FAILURE(Compare(op, a, b));
        }
    }
}

void CompareRounding(const u64 (&b)[2]) {
    Binary128 x;
    std::memcpy(&x, b, sizeof x);
    const Binary128 expected = Soft(static_cast<long double>(x));
    const Binary128 got = Binary128(SoftExtended(x));
    ASSERT_TRUE(Same(expected, got))
        << Hex(x) << ": x87 " << Hex(expected) << ", software " << Hex(got);
}

TEST(SoftExtended, RoundsABinary128ToTheNearestExtendedReal) {
    // A denormal that rounds up to the least normal number; the largest
    // binary128, which rounds up to infinity.
    ASSERT_NO_FATAL_FAILURE(CompareRounding({~u64{0}, 0x0000ffffffffffffULL}));
    ASSERT_NO_FATAL_FAILURE(CompareRounding({~u64{0}, 0x7ffeffffffffffffULL}));
    std::mt19937_64 random(17);
    for (int i = 0; i < 200000; ++i) {
        // Random fractions, every fourth with its lowest 49 bits a tie.
        u64 b[2] = {random(), (random() & 0x8000ffffffffffffULL) |
                                  u64(16383 + int(random() % 4000) - 2000) << 48};
        if (i % 4 == 0) b[0] = (b[0] & ~((u64{1} << 49) - 1)) | (u64{1} << 48);
        if (i % 97 == 0) b[1] = (b[1] & 0x8000ffffffffffffULL) | u64(0x7ffe) << 48;  // may overflow
        if (i % 89 == 0) b[1] &= 0x8000ffffffffffffULL;                              // a denormal
        ASSERT_NO_FATAL_FAILURE(CompareRounding(b));
    }
}

}  // namespace
}  // namespace numeric
