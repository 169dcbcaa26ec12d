/*
 * Number hands the text to the platform's reader and puts the caller's test on the value;
 * WholeNumber goes through it with a test of its own, so both refuse a text in the same words.
 */
#include "tools/command_line/number_argument.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/error.h"
#include "platform/format.h"

namespace cli {

long double Number(const std::string& what, const std::string& text, const std::string& need,
                   const std::function<bool(long double)>& fits) {
    // The separator is the one the text holds; a text with both is refused.
    const char separator = text.find(',') != std::string::npos ? ',' : '.';
    // Made once up front, so an unreadable text and a value that `fits` refuses give the same
    // message.
    const plat::Error refused(what + " braucht " + need + ", nicht '" + text + "'");
    long double value = 0;
    try {
        value = plat::StrToFloat(text, separator);
    } catch (const plat::Error&) {
        throw refused;
    }
    if (fits && !fits(value)) throw refused;
    return value;
}

long long WholeNumber(const std::string& what, const std::string& text, long long least,
                      long long most) {
    const std::string need =
        most == std::numeric_limits<long long>::max()
            ? "eine ganze Zahl ab " + std::to_string(least)
            : "eine ganze Zahl von " + std::to_string(least) + " bis " + std::to_string(most);
    const long double value = Number(what, text, need, [&](long double v) {
        // Tested before the cast to long long cuts off a fraction: 7.5 fails because trunc gives
        // 7, and a NaN fails each comparison.
        return v == std::trunc(v) && v >= least && v <= most;
    });
    return static_cast<long long>(value);
}

std::string NumberText(long double value) {
    char text[64];
    // to_chars writes no terminating zero; the text ends at written.ptr.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

}  // namespace cli
