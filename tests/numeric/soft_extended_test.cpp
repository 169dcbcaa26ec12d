// The software extended real against the x87 unit itself, bit for bit.
#include "numeric/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/numeric/soft_real_table.h"
#include "tests/numeric/x87_recording.h"

namespace numeric {
namespace {

using u64 = std::uint64_t;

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

TEST(SoftExtended, GivesTheX87ResultsBitForBit) {
    table::Operands operands(20261218);
    for (int i = 0; i < 400000; ++i) {
        auto [a, b] = operands.Next();
        for (const Operation& op : Operations) {
            ASSERT_NO_FATAL_FAILURE(
                Compare(op, op.name == std::string("sqrt") ? std::fabs(a) : a, b));
        }
    }
}

// The table of cases that the web and aarch64 builds check the software
// real against holds what the x87 unit gives now, and the software real
// gives it here too.
TEST(SoftExtended, TheTableOfCasesHoldsTheX87Results) {
    std::ifstream file(X87_TABLE);
    std::stringstream kept;
    kept << file.rdbuf();
    std::stringstream recorded(table::RecordedTable());
    int line = 1;
    for (std::string k, r; std::getline(kept, k), std::getline(recorded, r), kept || recorded;
         ++line) {
        ASSERT_EQ(k, r) << X87_TABLE << ":" << line << " (kept, then the x87 unit's)";
    }
    EXPECT_GT(table::Cases(kept.str()), 0);
    const std::vector<std::string> wrong = table::Mismatches(kept.str());
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " cases differ, the first: " << wrong[0];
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
