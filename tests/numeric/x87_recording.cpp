#include "tests/numeric/x87_recording.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

#include "tests/numeric/soft_real_table.h"

namespace numeric::table {

namespace {

using u64 = std::uint64_t;

long double X87Value(bool negative, int field, u64 significand) {
    return detail::Real(Make(negative, field, significand));
}

std::string Text(long double x) {
    return table::Text(FromLongDouble(x));
}

// Zeros, infinities, NaN and the edges of the range; denormals; 1 less a
// value 65 places below it, and less its lower neighbour; halves and the
// ends of the whole numbers.
std::vector<long double> Edges() {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double max = std::numeric_limits<long double>::max();
    const long double least = std::numeric_limits<long double>::min();  // least normal
    return {0.0L,
            -0.0L,
            inf,
            -inf,
            NAN,
            1.0L,
            max,
            -max,
            least,
            -least,
            0.5L,
            1e-4000L,
            1e4000L,
            std::nextafter(max, 0.0L),
            1.5L * least,
            least / 3,
            -0x1p-16440L,
            -0x8.000000000000001p-68L,
            std::nextafter(1.0L, 0.0L),
            -2.5L,
            0x1p62L + 0.5L,
            -0x1p63L + 1,
            0x1p64L};
}

void Binary(std::ostream& out, long double a, long double b) {
    const std::string ab = " " + Text(a) + " " + Text(b) + " ";
    out << "+" << ab << Text(a + b) << "\n";
    out << "-" << ab << Text(a - b) << "\n";
    out << "*" << ab << Text(a * b) << "\n";
    out << "/" << ab << Text(a / b) << "\n";
}

void Unary(std::ostream& out, const char* op, long double a, long double r) {
    out << op << " " << Text(a) << " " << Text(r) << "\n";
}

void Conversions(std::ostream& out, long double a) {
    Unary(out, "trunc", a, std::trunc(a));
    Unary(out, "nearbyint", a, std::nearbyint(a));
    Unary(out, "double", a, static_cast<long double>(static_cast<double>(a)));
}

// A binary128 number rounded to the x87 real.
void FromBinary128(std::ostream& out, u64 high, u64 low) {
    const u64 w[2] = {low, high};
    __float128 q;
    std::memcpy(&q, w, sizeof q);
    out << "from128 " << table::Text(high, low) << " " << Text(static_cast<long double>(q)) << "\n";
}

}  // namespace

std::pair<long double, long double> Operands::Next() {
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

long double Operands::Any() {
    return X87Value(random_() % 2, 16383 + int(random_() % 160) - 80, random_() | (u64{1} << 63));
}

long double Operands::Short(int bits, int spread) {
    const int keep = bits != 0 ? bits : 1 + int(random_() % 64);
    const u64 s = (random_() | (u64{1} << 63)) >> (64 - keep) << (64 - keep);
    return X87Value(random_() % 2, 16383 + int(random_() % (2 * spread)) - spread, s);
}

std::string RecordedTable() {
    std::ostringstream out;
    out << "# The software real's cases with the x87 unit's results (soft_real_table.h),\n"
           "# written on x86-64 by tests/numeric's record_x87_table.\n";
    const std::vector<long double> edges = Edges();
    for (const long double a : edges) {
        for (const long double b : edges) {
            Binary(out, a, b);
            out << "cmp " << Text(a) << " " << Text(b) << " " << (a == b) << (a < b) << (a > b)
                << (a <= b) << (a >= b) << "\n";
        }
        Unary(out, "sqrt", a, std::sqrt(a));
        Unary(out, "neg", a, -a);
        Unary(out, "abs", a, std::fabs(a));
        Conversions(out, a);
    }
    // A sample of the random operands, each pair through the four
    // operations and the root of the first's magnitude.
    Operands operands(20261218);
    for (int i = 0; i < 200; ++i) {
        const auto [a, b] = operands.Next();
        Binary(out, a, b);
        Unary(out, "sqrt", std::fabs(a), std::sqrt(std::fabs(a)));
    }
    // Numbers about the size of the whole numbers an x87 real holds, every
    // third a half, every third with a tie for the double below 2^53.
    std::mt19937_64& random = operands.Random();
    for (int i = 0; i < 150; ++i) {
        long double a = operands.Short(0, 34) * 0x1p32L;
        if (i % 3 == 1) a = std::trunc(a / 0x1p20L) + (random() % 2 ? 0.5L : -0.5L);
        if (i % 3 == 2) {
            X87 f = FromLongDouble(a);
            f.significand = (f.significand & ~u64{0x7ff}) | 0x400;
            a = detail::Real(f);
        }
        Conversions(out, a);
    }
    // A denormal that rounds up to the least normal number; the largest
    // binary128, which rounds up to infinity; random fractions, every fourth
    // with its lowest 49 bits a tie, some that may overflow, some denormal.
    FromBinary128(out, 0x0000ffffffffffffULL, ~u64{0});
    FromBinary128(out, 0x7ffeffffffffffffULL, ~u64{0});
    for (int i = 0; i < 150; ++i) {
        u64 low = random();
        u64 high = (random() & 0x8000ffffffffffffULL) | u64(16383 + int(random() % 4000) - 2000)
                                                            << 48;
        if (i % 4 == 0) low = (low & ~((u64{1} << 49) - 1)) | (u64{1} << 48);
        if (i % 10 == 3) high = (high & 0x8000ffffffffffffULL) | u64(0x7ffe) << 48;
        if (i % 10 == 7) high &= 0x8000ffffffffffffULL;
        FromBinary128(out, high, low);
    }
    return out.str();
}

}  // namespace numeric::table
