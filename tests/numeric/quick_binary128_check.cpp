// The quick paths against the library's own routines, bit for bit, on
// random operands of several kinds: any bit pattern (zeros, subnormals,
// infinities and NaN among them), numbers near 1, numbers of few bits whose
// sums and products are exact or lie halfway between two reals, numbers near
// the ends of the exponent range, pairs so close that a difference cancels,
// and numbers a few units in the last place from the square of the other or
// from its quotient by a number of few bits, whose roots and quotients are
// exact or all but exact, or lie all but halfway between two reals. Each
// pair is multiplied, added, subtracted and divided, and the second operand's
// square root taken. The library errs on a few products, which lose a carry
// within its 256-bit product, and on quotients just above a power of two,
// which it returns twice too large; where the results differ, a quick product
// or quotient proven right, and the library's proven wrong, by exact integer
// multiplication counts as the library's error. Prints the first differences; exit status 1 when
// there is one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "tests/numeric/rounded_result.h"

extern "C" {
long double __real___multf3(long double, long double);
long double __real___addtf3(long double, long double);
long double __real___subtf3(long double, long double);
long double __wrap___multf3(long double, long double);
long double __wrap___addtf3(long double, long double);
long double __wrap___subtf3(long double, long double);
long double __real___divtf3(long double, long double);
long double __wrap___divtf3(long double, long double);
long double __real_sqrtl(long double);
long double __wrap_sqrtl(long double);
}

namespace {

using u64 = std::uint64_t;

constexpr u64 FracHiMask = (u64{1} << 48) - 1;
constexpr u64 SignBit = u64{1} << 63;

// xorshift64: the same cases on every run.
u64 Next() {
    static u64 s = 88172645463325252ull;
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
}

struct Halves {
    u64 lo, hi;
};

long double Real(u64 hi, u64 lo) {
    const Halves h{lo, hi};
    long double x;
    std::memcpy(&x, &h, sizeof x);
    return x;
}

Halves HalvesOf(long double x) {
    Halves h;
    std::memcpy(&h, &x, sizeof h);
    return h;
}

long double WithExponent(u64 exponent, u64 fracHi, u64 fracLo) {
    return Real((Next() & SignBit) | exponent << 48 | (fracHi & FracHiMask), fracLo);
}

enum Kind {
    AnyBits,
    NearOne,
    FewBits,
    RangeEnds,
    CloseToOther,
    NearSquareOfOther,
    NearQuotientOfOther,
    Kinds
};

// x moved by up to 3 units in its last place, either way.
long double Nudged(long double x) {
    Halves h = HalvesOf(x);
    const u64 delta = Next() % 4;
    h.lo += (Next() & 1) ? delta : -delta;
    return Real(h.hi, h.lo);
}

long double Operand(Kind kind, long double other) {
    switch (kind) {
        case AnyBits:
            return Real(Next(), Next());
        case NearOne:
            return WithExponent(16383 - 3 + Next() % 7, Next(), Next());
        case FewBits: {
            u64 hi = 0, lo = Next() & 1;
            for (u64 k = Next() % 4; k > 0; --k) {
                const u64 bit = Next() % 112;
                (bit >= 64 ? hi : lo) |= u64{1} << (bit % 64);
            }
            return WithExponent(16383 - 60 + Next() % 120, hi, lo);
        }
        case RangeEnds:
            return WithExponent((Next() & 1) ? 1 + Next() % 130 : 32766 - Next() % 130, Next(),
                                Next());
        case NearSquareOfOther:
            return Nudged(__real___multf3(other, other));
        case NearQuotientOfOther:
            return Nudged(__real___divtf3(other, Operand(FewBits, 0)));
        default: {
            Halves h = HalvesOf(other);
            const u64 delta = Next() % 5 == 0 ? (Next() & 0xffff) : (Next() >> (Next() % 64));
            h.lo += (Next() & 1) ? delta : -delta;
            if (Next() % 3 == 0) h.hi ^= u64{1} << (Next() % 48);
            if (Next() & 1) h.hi ^= SignBit;
            return Real(h.hi, h.lo);
        }
    }
}

// The operation's result by the quick path or by the library. Direct calls:
// the library's routines keep their own calling convention, which a table of
// function pointers would not match.
long double Result(char op, bool quick, long double a, long double b) {
    switch (op) {
        case '*':
            return quick ? __wrap___multf3(a, b) : __real___multf3(a, b);
        case '+':
            return quick ? __wrap___addtf3(a, b) : __real___addtf3(a, b);
        case '-':
            return quick ? __wrap___subtf3(a, b) : __real___subtf3(a, b);
        case '/':
            return quick ? __wrap___divtf3(a, b) : __real___divtf3(a, b);
        default:  // the square root of b
            return quick ? __wrap_sqrtl(b) : __real_sqrtl(b);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long cases = argc > 1 ? std::atol(argv[1]) : 1000000;
    long differ = 0, libraryErrs = 0;
    for (long i = 0; i < cases; ++i) {
        const long double a = Operand(Kind(Next() % CloseToOther), 0);
        const long double b = Operand(Kind(Next() % Kinds), a);
        for (const char op : {'*', '+', '-', '/', 'r'}) {
            const long double quick = Result(op, true, a, b), library = Result(op, false, a, b);
            const Halves q = HalvesOf(quick), l = HalvesOf(library);
            if (std::memcmp(&q, &l, sizeof q) == 0) continue;
            const auto right = [&](long double r) {
                return op == '*' ? numeric::rounded_result::IsRoundedProduct(a, b, r)
                                 : op == '/' && numeric::rounded_result::IsRoundedQuotient(a, b, r);
            };
            const bool libraryErr = right(quick) && !right(library);
            if ((libraryErr ? libraryErrs++ : differ++) >= 10) continue;
            const Halves x = HalvesOf(a), y = HalvesOf(b);
            std::printf(
                "%016llx%016llx %c %016llx%016llx: quick %016llx%016llx, library "
                "%016llx%016llx%s\n",
                (unsigned long long)x.hi, (unsigned long long)x.lo, op, (unsigned long long)y.hi,
                (unsigned long long)y.lo, (unsigned long long)q.hi, (unsigned long long)q.lo,
                (unsigned long long)l.hi, (unsigned long long)l.lo,
                libraryErr ? " (the library errs)" : "");
        }
    }
    std::printf("%ld operand pairs, %ld results differ, %ld the library gets wrong\n", cases,
                differ, libraryErrs);
    return differ == 0 ? 0 : 1;
}
