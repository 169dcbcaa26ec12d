/*
 * Checks the calendar arithmetic in both directions: carrying an out-of-range day or month into a
 * real date, turning dates into Julian days and reading them back, and formatting dates as text.
 * The carry cases run from a table. The conversions are first pinned to fixed Julian days, then
 * walked day by day from 01.03.1900 to 28.02.2100 against a counter kept by the test itself. The
 * remaining tests cover times within a day and the two date structs, whose fields stand in
 * opposite orders.
 */
#include "tramonta/model/calendar.h"

#include <gtest/gtest.h>

#include "tramonta/model/mission_state.h"

using namespace tramonta;

namespace {

struct SpinnerCase {
    const char* what;
    int day, month, year;  // after the spinner moved by one
    int wantDay, wantMonth, wantYear;
    // True in just the two rows where day 0 of March lands on the end of February; day 0 of May or
    // August steps back without it.
    bool beep;
};

// The spinner has already moved by one when the carry rules run.
const SpinnerCase kSpinnerCases[] = {
    {"day up from 31.12.1999", 32, 12, 1999, 1, 1, 2000, false},
    {"day down from 01.01.2000", 0, 1, 2000, 31, 12, 1999, false},
    {"day down from 01.03.2000 (leap)", 0, 3, 2000, 29, 2, 2000, true},
    {"day down from 01.03.1999", 0, 3, 1999, 28, 2, 1999, true},
    {"day up from 28.02.1999", 29, 2, 1999, 1, 3, 1999, false},
    {"day up from 29.02.2000", 30, 2, 2000, 1, 3, 2000, false},
    {"day up from 28.02.2000", 29, 2, 2000, 29, 2, 2000, false},
    {"month up from 31.01.2001", 31, 2, 2001, 1, 3, 2001, false},
    {"month up from 31.03.2001", 31, 4, 2001, 1, 5, 2001, false},
    {"month up from 15.12.1980", 15, 13, 1980, 15, 1, 1981, false},
    {"month down from 15.01.1980", 15, 0, 1980, 15, 12, 1979, false},
    {"year up from 29.02.2000", 29, 2, 2001, 1, 3, 2001, false},
    {"day down from 01.05.1990", 0, 5, 1990, 30, 4, 1990, false},
    {"day down from 01.08.1990", 0, 8, 1990, 31, 7, 1990, false},
    {"day up from 30.04.1990", 31, 4, 1990, 1, 5, 1990, false},
    {"day up from 31.12.2096 leaves the spinner range", 32, 12, 2096, 1, 1, 2097, false},
    {"a valid date stays", 17, 6, 2003, 17, 6, 2003, false},
};

TEST(Calendar, SpinnerCarryRules) {
    for (const auto& c : kSpinnerCases) {
        // NormaliseDate writes its result into its arguments, so each row is copied out of the
        // const table first.
        int d = c.day, m = c.month, y = c.year;
        const bool beep = NormaliseDate(d, m, y);
        EXPECT_EQ(d, c.wantDay) << c.what;
        EXPECT_EQ(m, c.wantMonth) << c.what;
        EXPECT_EQ(y, c.wantYear) << c.what;
        EXPECT_EQ(beep, c.beep) << c.what;
    }
}

TEST(Calendar, KnownJulianDays) {
    // A Julian day begins at noon, so a date's midnight ends in .5.
    EXPECT_EQ(DateToJD(30, 8, 1975), 2442654.5);
    EXPECT_EQ(DateToJD(1, 1, 2000), 2451544.5);
    EXPECT_EQ(DateToJD(1, 3, 1900), 2415079.5);
    EXPECT_EQ(DateToJD(28, 2, 2100), 2488127.5);
}

// Every date of the exact span, and every clock value within its day,
// reads back as that date.
TEST(Calendar, DateToJDAndBackOverTheExactSpan) {
    const int daysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Grows by one per date, so a skipped or doubled day fails at the first date it shifts.
    double expected = DateToJD(1, 3, 1900);
    for (int y = 1900; y <= 2100; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
            const int last = daysIn[m - 1] + (m == 2 && leap ? 1 : 0);
            for (int d = 1; d <= last; ++d) {
                if (y == 1900 && m < 3) continue;
                if (y == 2100 && (m > 2)) continue;
                const double jd = DateToJD(d, m, y);
                ASSERT_EQ(jd, expected) << d << "." << m << "." << y;
                // The offsets are midnight, one 108 s flight frame (108 / 86400), noon, where the
                // whole Julian number changes, and one frame before the next midnight.
                for (double offset : {0.0, 0.00125, 0.5, 0.99875}) {
                    const CalendarDay back = JDToDate(jd + offset);
                    ASSERT_EQ(back.day, d) << d << "." << m << "." << y << " +" << offset;
                    ASSERT_EQ(back.month, m);
                    ASSERT_EQ(back.year, y);
                }
                expected += 1;
            }
        }
    }
    // 200 years of 365 days and the 49 leap days from 1904 to 2096.
    EXPECT_EQ(expected, DateToJD(1, 3, 1900) + 200 * 365 + 49);
    // 1 March 2100 is the first day past the loop: 2415079.5 + 73049 = 2488128.5.
    EXPECT_EQ(expected, DateToJD(1, 3, 2100));
}

TEST(Calendar, DateTextOfAnyTimeOfTheDay) {
    const double midnight = DateToJD(30, 8, 1975);
    for (double jd : {midnight, midnight + 0.4, midnight + 0.999})
        EXPECT_EQ(JDToDateText(jd), "30.08.1975");
    EXPECT_EQ(JDToDateText(midnight + 1), "31.08.1975");
    // Noon of the day before 1 March 2100, which is 28 February because 2100 is no leap year.
    EXPECT_EQ(JDToDateText(DateToJD(1, 3, 2100) - 0.5), "28.02.2100");
}

TEST(Calendar, PickerDatesRoundTrip) {
    // Year first here, while CalendarDay below takes the day first.
    const plat::Date date{1976, 2, 29};
    EXPECT_EQ(DateToJD(date), DateToJD(29, 2, 1976));
    EXPECT_EQ(JDToPickerDate(DateToJD(date) + 0.7), date);
    EXPECT_EQ(DateToJD(CalendarDay{1, 3, 1976}), DateToJD(date) + 1);
}

TEST(Calendar, StartDateText) {
    EXPECT_EQ(StartDateText(7, 9, 1975), "07.09.1975");
    EXPECT_EQ(StartDateText(31, 12, 2096), "31.12.2096");
}

}  // namespace
