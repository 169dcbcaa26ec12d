#pragma once
// The functions' exact values rounded to the x87 real by MPFR, the
// independent reference: 64-bit precision, to nearest, with the x87 range
// and its denormals.
#include <gmp.h>
#include <mpfr.h>

#include <cstdint>

#include "numeric/correctly_rounded.h"

namespace numeric::reference {

// An x87 number as MPFR's, exactly.
class Real {
  public:
    explicit Real(X87 x) {
        mpfr_init2(v_, 64);
        const int field = x87::Field(x);
        if (x87::IsNaN(x)) {
            mpfr_set_nan(v_);
        } else if (x87::IsInfinite(x)) {
            mpfr_set_inf(v_, x87::Negative(x) ? -1 : 1);
        } else if (x.significand == 0) {
            mpfr_set_zero(v_, x87::Negative(x) ? -1 : 1);
        } else {
            static_assert(sizeof(unsigned long) == sizeof x.significand);
            mpfr_set_ui_2exp(v_, x.significand, (field == 0 ? 1 : field) - x87::Bias - 63,
                             MPFR_RNDN);
            if (x87::Negative(x)) mpfr_neg(v_, v_, MPFR_RNDN);
        }
    }
    Real() { mpfr_init2(v_, 64); }
    ~Real() { mpfr_clear(v_); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_ptr get() { return v_; }

  private:
    mpfr_t v_;
};

// f(args) rounded to the x87 real, denormals included.
template <typename F>
X87 Rounded(F f) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-16444);  // MPFR writes 0.1b * 2^e: the least denormal is 2^-16445
    mpfr_set_emax(16384);
    Real r;
    const int ternary = f(r.get());
    mpfr_subnormalize(r.get(), ternary, MPFR_RNDN);
    X87 out{};
    const bool negative = mpfr_signbit(r.get()) != 0;
    if (mpfr_nan_p(r.get())) {
        out = x87::Indefinite;
    } else if (mpfr_inf_p(r.get())) {
        out = {x87::IntegerBit, std::uint16_t(0x7fff)};
    } else if (!mpfr_zero_p(r.get())) {
        // |value| = m * 2^e with the 64-bit significand m.
        const mpfr_exp_t e = mpfr_get_exp(r.get()) - 64;
        mpfr_abs(r.get(), r.get(), MPFR_RNDN);
        mpfr_mul_2si(r.get(), r.get(), -e, MPFR_RNDN);
        std::uint64_t m = mpfr_get_ui(r.get(), MPFR_RNDN);
        // Normalised to 64 bits, or a denormal's significand.
        int exponent = int(e) + 63 + x87::Bias;
        while ((m >> 63) == 0 && exponent > 1) {
            m <<= 1;
            --exponent;
        }
        while (exponent < 1) {
            m >>= 1;
            ++exponent;
        }
        out = {m, std::uint16_t((m >> 63) == 0 ? 0 : exponent)};
    }
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    if (!mpfr_nan_p(r.get())) out.signExponent |= negative ? 0x8000 : 0;
    return out;
}

// Both at once, as the models ask for them.
inline X87SinCos SinCos(X87 x) {
    Real a(x), cos;
    // MPFR's pair of ternary values: 1 for a result above the exact value, 2 below.
    const auto ternary = [](int t) { return t == 0 ? 0 : t == 1 ? 1 : -1; };
    int cosTernary = 0;
    X87SinCos out;
    out.sin = Rounded([&](mpfr_ptr r) {
        const int both = mpfr_sin_cos(r, cos.get(), a.get(), MPFR_RNDN);
        cosTernary = ternary(both / 4);
        return ternary(both % 4);
    });
    out.cos = Rounded([&](mpfr_ptr r) {
        mpfr_set(r, cos.get(), MPFR_RNDN);
        return cosTernary;
    });
    return out;
}

inline X87 Sin(X87 x) {
    Real a(x);
    return Rounded([&](mpfr_ptr r) { return mpfr_sin(r, a.get(), MPFR_RNDN); });
}
inline X87 Cos(X87 x) {
    Real a(x);
    return Rounded([&](mpfr_ptr r) { return mpfr_cos(r, a.get(), MPFR_RNDN); });
}
inline X87 Atan(X87 x) {
    Real a(x);
    return Rounded([&](mpfr_ptr r) { return mpfr_atan(r, a.get(), MPFR_RNDN); });
}
inline X87 Atan2(X87 y, X87 x) {
    Real a(y), b(x);
    return Rounded([&](mpfr_ptr r) { return mpfr_atan2(r, a.get(), b.get(), MPFR_RNDN); });
}

}  // namespace numeric::reference
