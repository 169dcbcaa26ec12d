// The desktop's library converts extended reals with <charconv>, exactly and
// without a locale. The web build's library (emscripten's libc++) has no
// floating-point <charconv>; there the C library converts, exactly too, and
// its locale is always "C".
#include "platform/real_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <charconv>
#include <clocale>
#endif

namespace plat::detail {

#ifdef __EMSCRIPTEN__

bool ReadReal(const std::string& c, long double& value) {
    value = std::strtold(c.c_str(), nullptr);
    return std::isfinite(value);
}

std::string ScientificText(long double value, int decimals) {
    char buf[128];
    const int n = std::snprintf(buf, sizeof buf, "%.*Le", decimals, value);
    return std::string(buf, std::size_t(n));
}

std::string FixedText(long double value, int decimals) {
    char buf[128];
    const int n = std::snprintf(buf, sizeof buf, "%.*Lf", decimals, value);
    return std::string(buf, std::size_t(n));
}

#else

bool ReadReal(const std::string& c, long double& value) {
    const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), value);
    if (ec != std::errc::result_out_of_range)
        return ec == std::errc{} && end == c.data() + c.size();
    // Out of range: tiny values (zero or subnormal) are fine, huge ones are
    // not. from_chars gives no value for subnormals, so these few are read
    // with strtold in the fixed "C" locale, which does not depend on the user's.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    value = strtold_l(c.c_str(), nullptr, cLocale);
    return std::isfinite(value);
}

std::string ScientificText(long double value, int decimals) {
    char buf[128];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, decimals).ptr;
    return std::string(buf, end);
}

std::string FixedText(long double value, int decimals) {
    char buf[128];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals).ptr;
    return std::string(buf, end);
}

#endif

}  // namespace plat::detail
