#pragma once
// The functions' exact values rounded to the x87 real by MPFR, the
// independent reference: 64-bit precision, to nearest, with the x87 range
// and its denormals.
#include <gmp.h>
#include <mpfr.h>

#include <cstdint>

#include "numeric/x87.h"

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
            mpfr_set_ui_2exp(v_, 0, 0, MPFR_RNDN);
            mpz_t z;
            mpz_init(z);
            mpz_import(z, 1, 1, sizeof x.significand, 0, 0, &x.significand);
            mpfr_set_z_2exp(v_, z, (field == 0 ? 1 : field) - x87::Bias - 63, MPFR_RNDN);
            mpz_clear(z);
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
        mpz_t z;
        mpz_init(z);
        const mpfr_exp_t e = mpfr_get_z_2exp(z, r.get());  // |value| = z * 2^e, z < 2^64
        mpz_abs(z, z);
        std::uint64_t m = 0;
        mpz_export(&m, nullptr, 1, sizeof m, 0, 0, z);
        mpz_clear(z);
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
