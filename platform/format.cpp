/*
 * Converts numbers and dates to and from text, with separators and date order taken from one
 * shared settings object that is read on each call, so a change affects later conversions. Parsing
 * trims blanks, requires the whole remaining text to match, and throws an Error quoting the
 * untrimmed input otherwise. Reals are first rebuilt in C notation and then handed to the detail
 * reader; writing goes the other way and puts in the separator last.
 */
#include "platform/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/real_text.h"

namespace plat {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The result is a view into the caller's characters, which must outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Number of digits starting at s[i]; moves i past them and appends them to out.
int TakeDigits(std::string_view s, std::size_t& i, std::string& out) {
    int n = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++n) out += s[i];
    return n;
}

[[noreturn]] void BadDate(const std::string& text) {
    throw Error("'" + text + "' ist kein gültiges Datum");
}

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must already be within 1 to 12, as it indexes the table directly.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::string Padded(int value, int width) {
    std::string s = std::to_string(value);
    // A value longer than the width stays whole; the max keeps a negative count from becoming a
    // huge size.
    return std::string(std::size_t(std::max(0, width - int(s.size()))), '0') + s;
}

}  // namespace

FormatSettings& Format() {
    static FormatSettings settings;
    return settings;
}

long double StrToFloat(const std::string& text) {
    return StrToFloat(text, Format().decimalSeparator);
}

long double StrToFloat(const std::string& text, char decimalSeparator) {
    const auto fail = [&text] { throw Error("'" + text + "' ist kein gültiger Gleitkommawert"); };
    const std::string_view s = Trim(text);
    // Rebuilt in the C form: '-' only, '.' as separator, digits on both sides
    // of it.
    std::string c;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') c += '-';
        ++i;
    }
    const std::size_t wholeAt = c.size();
    const int whole = TakeDigits(s, i, c);
    // Inserted after a possible minus sign, so "-,5" with a comma separator becomes "-0.5".
    if (whole == 0) c.insert(wholeAt, "0");
    int fraction = 0;
    if (i < s.size() && s[i] == decimalSeparator) {
        c += '.';
        ++i;
        fraction = TakeDigits(s, i, c);
        // "5," is accepted as 5: the point just added is taken off again.
        if (fraction == 0) c.pop_back();
    }
    // Catches empty text, a lone sign and a lone separator, which would otherwise pass as the
    // inserted zero.
    if (whole + fraction == 0) fail();
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += s[i++];
        if (TakeDigits(s, i, c) == 0) fail();
    }
    if (i != s.size()) fail();

    long double value = 0;
    if (!detail::ReadReal(c, value)) fail();
    return value;
}

std::string FloatToStrF(long double value, int precision, int digits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    // The decimal exponent after rounding to `precision` significant digits
    // decides between the fixed and the exponential form, and how many of the
    // `digits` decimals still count as significant (0,001234 with precision 2
    // keeps 4 decimals).
    const std::string sci = detail::ScientificText(value, precision - 1);
    const std::size_t e = sci.find('e');
    // Parsing starts after the 'e', so the exponent's sign is included.
    const int exponent = std::atoi(sci.c_str() + e + 1);
    std::string out;
    // exponent + 1 is the number of digits before the point. 123456 at precision 3 has six, so it
    // becomes 1.23E+05 before the separator is replaced.
    if (exponent + 1 > precision) {
        std::string mantissa = sci.substr(0, e);
        if (mantissa.find('.') != std::string::npos) {
            mantissa.erase(mantissa.find_last_not_of('0') + 1);
            if (mantissa.back() == '.') mantissa.pop_back();
        }
        out = mantissa + 'E' + sci.substr(e + 1);  // sign and at least two digits
    } else {
        // 123.456 with precision 4 and digits 2 has exponent 2, leaving 4 - 1 - 2 = 1 decimal:
        // 123.5.
        const int decimals = std::clamp(precision - 1 - exponent, 0, digits);
        out = detail::FixedText(value, decimals);
        if (out.find_first_of("123456789") == std::string::npos && out.front() == '-')
            out.erase(0, 1);  // no "-0"
    }
    std::replace(out.begin(), out.end(), '.', Format().decimalSeparator);
    return out;
}

Date StrToDate(const std::string& text) {
    const std::string_view s = Trim(text);
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    // Runs one step past the end so that the last part, which no separator follows, is stored too.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == Format().dateSeparator) {
            parts.push_back(s.substr(from, i - from));
            from = i + 1;
        }
    }
    if (parts.size() != 3) BadDate(text);
    int value[3];
    for (int k = 0; k < 3; ++k) {
        const std::string_view p = parts[std::size_t(k)];
        // Four digits at most also keep the conversion below from overflowing, so each value is
        // set.
        if (p.empty() || p.size() > 4 || !std::all_of(p.begin(), p.end(), IsDigit)) BadDate(text);
        std::from_chars(p.data(), p.data() + p.size(), value[k]);
    }
    using Order = FormatSettings::DateOrder;
    const Order order = Format().dateOrder;
    // Positions of year, month and day among the three parts; month-day-year gives 2, 0 and 1.
    const int yi = order == Order::YearMonthDay ? 0 : 2;
    const int mi = order == Order::MonthDayYear ? 0 : 1;
    const int di = order == Order::DayMonthYear ? 0 : order == Order::MonthDayYear ? 1 : 2;
    if (parts[std::size_t(mi)].size() > 2 || parts[std::size_t(di)].size() > 2) BadDate(text);
    Date d{value[yi], value[mi], value[di]};
    // Depends on the digits typed, not the value: "49" is 2049, "50" is 1950, but "0049" stays
    // year 49.
    if (parts[std::size_t(yi)].size() <= 2) d.year += d.year < 50 ? 2000 : 1900;
    // The month test must come before DaysInMonth, which would read outside its table for month 0
    // or 13.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > DaysInMonth(d.year, d.month))
        BadDate(text);
    return d;
}

Date StrToPickerDate(const std::string& text) {
    const Date d = StrToDate(text);
    // Four-digit years end at LastPickerDate already.
    if (d.year < FirstPickerDate.year) BadDate(text);
    return d;
}

std::string DateToStr(const Date& date) {
    const std::string sep(1, Format().dateSeparator);
    // Four year digits let StrToDate read year 7 back as "0007" instead of as 2007.
    const std::string y = Padded(date.year, 4), m = Padded(date.month, 2), d = Padded(date.day, 2);
    switch (Format().dateOrder) {
        case FormatSettings::DateOrder::MonthDayYear:
            return m + sep + d + sep + y;
        case FormatSettings::DateOrder::YearMonthDay:
            return y + sep + m + sep + d;
        case FormatSettings::DateOrder::DayMonthYear:
            break;
    }
    return d + sep + m + sep + y;
}

std::string IntToStr(long long value) {
    char buf[24];
    // to_chars writes no terminator, so its end pointer sets the length.
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

}  // namespace plat
