#pragma once
// Calendar dates and Julian days. Julian days of the form integer + 0.5 are
// the midnights of calendar dates.
#include <string>

#include "platform/format.h"

namespace tramonta {

// Julian day of 0 h of a Gregorian date.
double DateToJD(int day, int month, int year);

// Day, month and year of a Julian day; exact from 01.03.1900 to 28.02.2100.
struct CalendarDay {
    int day, month, year;
};
CalendarDay JDToDate(double jd);

// The date of `jd` as DD.MM.YYYY, as the date box and the start-date box show it.
std::string JDToDateText(double jd);

// The start date as the start-date box shows it: DD.MM.YYYY.
std::string StartDateText(int day, int month, int year);

// The same conversions for the dates of the date pickers and the mission file.
double DateToJD(const CalendarDay& date);
double DateToJD(const plat::Date& date);
plat::Date JDToPickerDate(double jd);

bool IsSpinnerLeapYear(int year);

// The years the year spinner holds.
inline constexpr int FirstStartYear = 1950;
inline constexpr int LastStartYear = 2096;

// The start date that a start-date text (the start-date box, line 1 of a
// mission file) gives the spinners: the year held in their range, as the
// spinner holds any position, and a 29 February that the held year lacks
// carried to 1 March as a spinner click carries it. Text that is no date
// throws "'<text>' ist kein gültiges Datum".
CalendarDay StartDateOf(const std::string& text);

// Carries a spinner date (day 0..32, month 0..13) over month and year ends.
// Returns true when the step back from 1 March into February sounds the beep.
bool NormaliseDate(int& day, int& month, int& year);

}  // namespace tramonta
