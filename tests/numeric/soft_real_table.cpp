/*
 * Replays a text table of recorded cases through the software real and collects the lines whose
 * results disagree. Each line that is neither blank nor a # comment is split into an operation,
 * one or two operands and a result, all in fixed-width hexadecimal; the operation is computed and
 * its result compared in x87 form. A line that cannot be parsed takes the same path as a wrong
 * result, so a damaged table shows up as mismatches instead of being skipped.
 */
#include "tests/numeric/soft_real_table.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

#include "numeric/soft_extended.h"

namespace numeric::table {

namespace {

using u64 = std::uint64_t;

// Exactly `digits` hexadecimal digits.
std::optional<u64> Hex(const std::string& text, std::size_t from, std::size_t digits) {
    // The caller must have checked that from + digits lies within the text, as Fields and Quad do
    // by its size. Capital letters are refused.
    u64 v = 0;
    for (std::size_t i = from; i < from + digits; ++i) {
        const char c = text[i];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return std::nullopt;
        v = v << 4 | u64(d);
    }
    return v;
}

std::optional<X87> Fields(const std::string& text) {
    // Four digits of sign and exponent, then sixteen of significand: 1 is 3fff8000000000000000.
    if (text.size() != 20) return std::nullopt;
    const auto top = Hex(text, 0, 4), significand = Hex(text, 4, 16);
    if (!top || !significand) return std::nullopt;
    return X87{*significand, std::uint16_t(*top)};
}

std::optional<Binary128> Quad(const std::string& text) {
    if (text.size() != 32) return std::nullopt;
    const auto high = Hex(text, 0, 16), low = Hex(text, 16, 16);
    if (!high || !low) return std::nullopt;
    // The text has the high half first, memory the low half first, as on a little-endian machine.
    const u64 w[2] = {*low, *high};
    Binary128 q;
    std::memcpy(&q, w, sizeof q);
    return q;
}

std::optional<SoftExtended> Unary(const std::string& op, SoftExtended a) {
    if (op == "sqrt") return Sqrt(a);
    if (op == "neg") return -a;
    if (op == "abs") return Abs(a);
    if (op == "trunc") return Trunc(a);
    if (op == "nearbyint") return NearbyInt(a);
    // The trip through double drops the bits a double cannot hold, so the case tests that
    // rounding.
    if (op == "double") return SoftExtended(static_cast<double>(a));
    return std::nullopt;
}

std::optional<SoftExtended> Binary(const std::string& op, SoftExtended a, SoftExtended b) {
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    if (op == "/") return a / b;
    return std::nullopt;
}

std::string Compared(SoftExtended a, SoftExtended b) {
    std::string flags;
    // The order of the flags is the table's format: 1 against 2 gives 01010, equal numbers 10011.
    for (const bool f : {a == b, a<b, a> b, a <= b, a >= b}) flags += f ? '1' : '0';
    return flags;
}

bool Same(X87 a, X87 b) {
    // Any NaN matches any other; all else is compared by bits, so +0 and -0 differ.
    if (x87::IsNaN(a) || x87::IsNaN(b)) return x87::IsNaN(a) && x87::IsNaN(b);
    return a.significand == b.significand && a.signExponent == b.signExponent;
}

bool Denormal(X87 x) {
    return x87::Field(x) == 0 && x.significand != 0;
}

// The finite x, not zero, one unit in the last place larger or smaller in
// magnitude; across a change of exponent, and between the least normal
// number and the largest denormal.
X87 Neighbour(X87 x, bool larger) {
    // The conditions below also step s, so their order matters. Upwards, an all-ones significand
    // becomes the integer bit alone with the exponent one higher, which turns the largest finite
    // number into infinity. Downwards from field 1 the exponent has no lower step: the integer bit
    // is lost and the field becomes 0, at the same scale.
    int field = x87::Field(x);
    u64 s = x.significand;
    if (larger) {
        if (s == ~u64{0}) {
            s = x87::IntegerBit;
            ++field;
        } else if (++s == x87::IntegerBit && field == 0) {
            field = 1;
        }
    } else if (s == x87::IntegerBit && field > 1) {
        s = ~u64{0};
        --field;
    } else if (--s < x87::IntegerBit && field == 1) {
        field = 0;
    }
    return {s, std::uint16_t((x.signExponent & 0x8000) | field)};
}

bool Matches(X87 x87Result, X87 got, bool twice) {
    if (Same(x87Result, got)) return true;
    // Zero has to match exactly, as Neighbour would wrap its significand to all ones on the way
    // down; so do infinity and NaN.
    if (!twice || x87::IsZero(x87Result) || x87::Field(x87Result) == x87::ExponentField)
        return false;
    return Same(Neighbour(x87Result, true), got) || Same(Neighbour(x87Result, false), got);
}

// Empty when the line's case comes out as recorded, else what the software
// gives.
std::string Check(const std::string& line) {
    std::istringstream words(line);
    std::string op, first, second, third, more;
    words >> op >> first >> second >> third;
    // Three words make a unary case and four a binary one, so the result is the last word either
    // way.
    const bool unary = third.empty();
    const std::string& recorded = unary ? second : third;
    if (words >> more || recorded.empty()) return "unreadable";
    if (op == "cmp") {
        const auto a = Fields(first), b = Fields(second);
        if (!a || !b) return "unreadable";
        const std::string flags = Compared(FromX87(*a), FromX87(*b));
        return flags == third ? "" : flags;
    }
    const auto expected = Fields(recorded);
    if (!expected) return "unreadable";
    std::optional<SoftExtended> got;
    // Rounding from binary128 is exact to the bit, denormals too.
    bool twice = op != "from128" && Denormal(*expected);
    if (op == "from128") {
        // A second operand leaves got empty, and the line is reported as unreadable.
        if (const auto q = Quad(first); q && unary) got = SoftExtended(*q);
    } else if (const auto a = Fields(first)) {
        twice = twice || Denormal(*a);
        if (unary) {
            got = Unary(op, FromX87(*a));
        } else if (const auto b = Fields(second)) {
            // One denormal operand is enough to allow a last-place difference, even when the
            // result is normal.
            twice = twice || Denormal(*b);
            got = Binary(op, FromX87(*a), FromX87(*b));
        }
    }
    if (!got) return "unreadable";
    return Matches(*expected, ToX87(*got), twice) ? "" : Text(ToX87(*got));
}

bool IsCase(const std::string& line) {
    return !line.empty() && line[0] != '#';
}

}  // namespace

// Zero padding keeps the text at the 20 digits Fields insists on.
std::string Text(X87 x) {
    char text[24];
    std::snprintf(text, sizeof text, "%04x%016llx", unsigned(x.signExponent),
                  static_cast<unsigned long long>(x.significand));
    return text;
}

std::string Text(std::uint64_t high, std::uint64_t low) {
    char text[36];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

std::vector<std::string> Mismatches(const std::string& table) {
    std::vector<std::string> wrong;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        if (!IsCase(line)) continue;
        // The case is kept as written, so the recorded result stands beside the software's.
        if (const std::string got = Check(line); !got.empty())
            wrong.push_back(line + "   software: " + got);
    }
    return wrong;
}

// Lets a caller tell an empty table from a correct one, as both have no mismatches. Unreadable
// cases count too.
int Cases(const std::string& table) {
    std::istringstream lines(table);
    int n = 0;
    for (std::string line; std::getline(lines, line);) n += IsCase(line) ? 1 : 0;
    return n;
}

}  // namespace numeric::table
