/*
 * Converts between calendar dates and Julian days in extended precision, formats dates and carries
 * spinner dates over month ends. The overloads and text functions all go through the three-number
 * DateToJD or JDToDate.
 */
#include "tramonta/model/calendar.h"

#include <algorithm>

#include "numeric/extended_real.h"

namespace tramonta {

namespace {

using numeric::ExtendedReal;

std::string TwoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

double DateToJD(int day, int month, int year) {
    ExtendedReal y = year;
    ExtendedReal m = month;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // last. For 01.01.2000, y is 1999 and m is 13: c = 4 - 19, s = 730134 + 428, and the sum is
    // 2451544.5.
    if (m <= 2) {
        y = y - 1;
        m = m + 12;
    }
    const ExtendedReal c = numeric::Trunc(y / 400) - numeric::Trunc(y / 100);
    const ExtendedReal s = numeric::Trunc(365.25L * y) + numeric::Trunc(30.6001L * (m + 1));
    const ExtendedReal hour = 0;
    return static_cast<double>(((s + c) + 1720996.5L) + day + hour);
}

CalendarDay JDToDate(double jd) {
    const ExtendedReal shifted = static_cast<ExtendedReal>(jd) + 0.5L;
    const ExtendedReal z = numeric::Trunc(shifted);
    // Nothing here varies with the century, unlike `c` in DateToJD, hence the limited range of
    // exact dates.
    const double c = static_cast<double>(z + 1537);
    const ExtendedReal d = numeric::Trunc((ExtendedReal(c) - 122.1L) / 365.25L);
    const ExtendedReal e = numeric::Trunc(365.25L * d);
    const ExtendedReal f = numeric::Trunc((c - e) / 30.6001L);
    const ExtendedReal fraction = shifted - numeric::Trunc(shifted);
    const ExtendedReal day = numeric::Trunc(fraction + ((c - e) - numeric::Trunc(30.6001L * f)));
    // f runs from 4 for March to 15 for February. Julian day 2451544.5 gives d = 6715 and f = 14,
    // so month 1 of year 2000; from March on, one year is taken off.
    const ExtendedReal month = f - 1 - 12 * numeric::Trunc(f / 14);
    const ExtendedReal year = (d - 4715) - numeric::Trunc((month + 7) / 10);
    return CalendarDay{static_cast<int>(numeric::NearbyInt(day)),
                       static_cast<int>(numeric::NearbyInt(month)),
                       static_cast<int>(numeric::NearbyInt(year))};
}

std::string JDToDateText(double jd) {
    const CalendarDay date = JDToDate(jd);
    return StartDateText(date.day, date.month, date.year);
}

std::string StartDateText(int day, int month, int year) {
    return TwoDigits(day) + "." + TwoDigits(month) + "." + std::to_string(year);
}

double DateToJD(const CalendarDay& date) {
    return DateToJD(date.day, date.month, date.year);
}

double DateToJD(const plat::Date& date) {
    return DateToJD(date.day, date.month, date.year);
}

plat::Date JDToPickerDate(double jd) {
    const CalendarDay date = JDToDate(jd);
    return plat::Date{date.year, date.month, date.day};
}

// Agrees with the Gregorian rule for all the spinner's years, as 2000 was a leap year; 1900 and
// 2100 would differ.
bool IsSpinnerLeapYear(int year) {
    return year % 4 == 0;
}

CalendarDay StartDateOf(const std::string& text) {
    const plat::Date date = plat::StrToDate(text);
    // The year is clamped before the carry, because the held year decides on the leap day:
    // 29.02.1948 becomes 29.02.1950, then 01.03.1950.
    CalendarDay held{date.day, date.month, std::clamp(date.year, FirstStartYear, LastStartYear)};
    NormaliseDate(held.day, held.month, held.year);
    return held;
}

bool NormaliseDate(int& d, int& m, int& y) {
    auto in = [](int v, std::initializer_list<int> set) {
        for (int s : set)
            if (v == s) return true;
        return false;
    };
    bool beep = false;
    if (d == 32 && in(m, {1, 3, 5, 7, 8, 10, 12})) {
        d = 1;
        if (m == 12) {
            m = 1;
            y = y + 1;
        } else {
            m = m + 1;
        }
    }
    // The month is brought into 1 to 12 before the tests below, which look up month lengths by it.
    if (m == 13) {
        m = 1;
        y = y + 1;
    }
    if (m == 0) {
        m = 12;
        y = y - 1;
    }
    if (d == 31 && in(m, {4, 6, 9, 11})) {
        d = 1;
        m = m + 1;
    }
    if (d >= 29 && m == 2 && !IsSpinnerLeapYear(y)) {
        d = 1;
        m = 3;
    }
    if (d >= 30 && m == 2 && IsSpinnerLeapYear(y)) {
        d = 1;
        m = 3;
    }
    // Day 0 becomes the last day of the month before; these are the months that follow one of 31
    // days within the year.
    if (d == 0 && in(m, {2, 4, 6, 8, 9, 11})) {
        d = 31;
        m = m - 1;
    }
    if (d == 0 && m == 1) {
        d = 31;
        m = 12;
        y = y - 1;
    }
    if (d == 0 && in(m, {5, 7, 10, 12})) {
        d = 30;
        m = m - 1;
    }
    // In a leap year the day becomes 29, so the next test no longer applies; otherwise that test
    // sets 28. The beep is reported in both cases.
    if (d == 0 && m == 3) {
        beep = true;
        if (IsSpinnerLeapYear(y)) {
            d = 29;
            m = 2;
        }
    }
    if (d == 0 && m == 3) {
        d = 28;
        m = 2;
    }
    return beep;
}

}  // namespace tramonta
