#pragma once
// Calendar dates and Julian days. Julian days of the form integer + 0.5 are
// the midnights of calendar dates.
#include <functional>
#include <string>

namespace tramonta {

// Julian day of 0 h of a Gregorian date.
double DateToJD(int day, int month, int year);

// Day, month and year of a Julian day; exact from 01.03.1900 to 28.02.2100.
struct CalendarDay {
    int day, month, year;
};
CalendarDay JDToDate(double jd);

// Stores the date of `jd` as DayText, MonthText, YearText and shows their
// concatenation DD.MM.YYYY in the date box.
void JDToDateText(double jd);

// The start date as the start-date box shows it: DD.MM.YYYY.
std::string StartDateText(int day, int month, int year);

// The date box of the simulation clock. By default a headless box that
// remembers its text; a changed text raises the change event (ReadoutDue).
// The window installs its own box, whose change event does the same.
void WriteDateBox(const std::string& text);
void SetDateBox(std::function<void(const std::string&)> box);

// Forgets the text the headless box holds and the date texts last formed.
void ForgetDateBoxText();

// The change event of the date box: the next frame rewrites the readouts.
void DateBoxChanged();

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
