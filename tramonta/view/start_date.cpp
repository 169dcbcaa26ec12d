// The start-date spinners and the kick-date pickers.
#include <cstdint>

#include "platform/format.h"
#include "platform/system.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

namespace {
// Spinner positions are read as 16-bit signed integers.
int SpinnerValue(const plat::UpDown* spinner) {
    return static_cast<std::int16_t>(spinner->Position());
}
}  // namespace

plat::Date TForm1::DateInputParts(DateSource source) {
    switch (source) {
        case StartDateText: {
            const CalendarDay held = StartDateOf(Edit1->Text());
            return plat::Date{held.year, held.month, held.day};
        }
        case Kick2Picker:
            return DateTimePicker2->GetDate();
        case Kick3Picker:
            return DatetimePicker3->GetDate();
        default:
            return DateTimePicker4->GetDate();
    }
}

void TForm1::ReadDateInput(DateSource source) {
    const plat::Date date = DateInputParts(source);
    const double jd = DateToJD(date);
    switch (source) {
        case StartDateText:
            UpDown3->SetPosition(date.day);
            UpDown2->SetPosition(date.month);
            UpDown1->SetPosition(date.year);
            break;
        case Kick2Picker:
            Mission.Kick2JD = jd;
            break;
        case Kick3Picker:
            Mission.Kick3JD = jd;
            break;
        default:
            Mission.Kick4JD = jd;
            break;
    }
}

void TForm1::UpdateStartDate() {
    const int year = SpinnerValue(UpDown1);
    const int month = SpinnerValue(UpDown2);
    const int day = SpinnerValue(UpDown3);
    Edit1->SetText(tramonta::StartDateText(day, month, year));
    Mission.StartJD = DateToJD(day, month, year);
}

void TForm1::NormaliseSpinnerDate() {
    int day = SpinnerValue(UpDown3);
    int month = SpinnerValue(UpDown2);
    int year = SpinnerValue(UpDown1);
    if (NormaliseDate(day, month, year)) plat::Beep();
    // The calendar ends where the year spinner does: a step beyond its first
    // or last day stops there instead of wrapping round within the year.
    if (year > LastStartYear) {
        day = 31;
        month = 12;
        year = LastStartYear;
    } else if (year < FirstStartYear) {
        day = 1;
        month = 1;
        year = FirstStartYear;
    }
    UpDown3->SetPosition(day);
    UpDown2->SetPosition(month);
    UpDown1->SetPosition(year);
}

// The three spinners' click handlers do the same: the spinner has already
// moved by one. A new start date during a run ends the run first, as a new
// mission choice does: the run keeps flying from the date it started on, so
// its travel times and the planets' name tags would no longer agree.
void TForm1::UpDown1Click() {
    if (RunInProgress(Mission)) ResetMission();
    NormaliseSpinnerDate();
    UpdateStartDate();
    PlacePlanets(Mission.StartJD);
    RedrawOrbitView();
    PlaceBodyLabels(true);
}

void TForm1::UpDown2Click() {
    UpDown1Click();
}
void TForm1::UpDown3Click() {
    UpDown1Click();
}

}  // namespace tramonta
