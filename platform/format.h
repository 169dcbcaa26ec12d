#pragma once
// Text conversions of numbers and dates in the German conventions of the user
// interface, independent of the C library's locale.
#include <string>

namespace plat {

struct FormatSettings {
    char decimalSeparator = ',';
    char dateSeparator = '.';
    enum class DateOrder {
        DayMonthYear,
        MonthDayYear,
        YearMonthDay
    } dateOrder = DateOrder::DayMonthYear;
};

// The one settings value all conversions read; tests may change it.
FormatSettings& Format();

// A calendar date (Gregorian), without time of day.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

// Text to extended real: surrounding blanks, a sign, digits with one decimal
// separator, an optional exponent. Anything else, an empty text or a value
// outside the finite range throws Error("'<text>' ist kein gültiger Gleitkommawert").
long double StrToFloat(const std::string& text);

// The same with the given decimal separator in place of the one of Format().
long double StrToFloat(const std::string& text, char decimalSeparator);

// Fixed-point text with at most `precision` significant digits and `digits`
// decimals, rounded half to even, no thousands separators. When the whole part
// has more digits than `precision`, the exponential form is used instead
// (for example "1,23456789E+15").
std::string FloatToStrF(long double value, int precision, int digits);

// Text to date in the order and with the separator of Format(): day and month
// with one or two digits, the year with four (two-digit years are read in the
// window 1950-2049). Invalid dates (31.02.) throw
// Error("'<text>' ist kein gültiges Datum").
Date StrToDate(const std::string& text);

// The dates a date picker can hold.
inline constexpr Date FirstPickerDate{100, 1, 1};
inline constexpr Date LastPickerDate{9999, 12, 31};

// StrToDate for a date picker: a date outside the pickers' range throws the
// same error as an invalid one.
Date StrToPickerDate(const std::string& text);

// Date to text in the short date form of Format(): DD.MM.YYYY in German.
std::string DateToStr(const Date& date);

// Decimal integer text, as written into the controls.
std::string IntToStr(long long value);

}  // namespace plat
