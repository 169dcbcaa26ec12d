// The mission choice: the nine examples, the launch window of a year,
// "ohne Raumsonde", "eigene Werte" and the two file choices, written into the
// input controls.
#include "platform/format.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/window_missions.h"
#include "tramonta/view/main_window.h"
#include "tramonta/view/view_state.h"
#include "tramonta/view/window_look.h"

namespace tramonta {

// Start date, its Julian day, the planets and the bare orbit view with the
// planet rings, from the given date or from the spinners.
void TForm1::ApplyStart(int day, int month, int year) {
    UpDown3->SetPosition(day);
    UpDown2->SetPosition(month);
    UpDown1->SetPosition(year);
    ShowStart();
}

void TForm1::ShowStart() {
    UpdateStartDate();
    PlacePlanets(Mission.StartJD);
    PaintBox1->Refresh();
    DrawPlanetMarkers();
}

void TForm1::ApplyExample(const ExampleMission& m) {
    const CalendarDay start = StartDateOf(m.plan.startDate);
    ApplyStart(start.day, start.month, start.year);
    Edit7->SetText(m.plan.kick1Speed);
    DateTimePicker2->SetDate(m.plan.kick2Date);
    DatetimePicker3->SetDate(m.plan.kick3Date);
    DateTimePicker4->SetDate(m.plan.kick4Date);
    Edit8->SetText(m.plan.kick2Speed);
    Edit9->SetText(m.plan.kick3Speed);
    Edit10->SetText(m.plan.kick4Speed);
    Edit17->SetText(m.title);
}

void TForm1::ApplyMissionChoice() {
    Mission.ProbeEnabled = 1;
    RadioButton14->SetChecked(true);
    ResetMission();
    Label16->Hide();
    Label17->Hide();
    Label18->Hide();
    Label19->Hide();
    // The examples in the order of the table, "Beispiel 1" to "Beispiel 9".
    plat::RadioButton* const examples[] = {RadioButton1,  RadioButton2, RadioButton3,
                                           RadioButton10, RadioButton4, RadioButton11,
                                           RadioButton12, RadioButton9, RadioButton13};
    std::size_t selected = 0;
    while (selected < ExampleMissions.size() && !examples[selected]->Checked()) ++selected;
    if (selected < ExampleMissions.size()) {
        ApplyExample(ExampleMissions[selected]);
    } else if (RadioButton16->Checked()) {
        ApplyExample({.plan = shownWindow->plan, .title = shownWindow->title});
        UpDown4->SetPosition(shownWindow->year);
        Edit22->SetText(std::to_string(shownWindow->year));
    } else if (RadioButton5->Checked()) {
        Mission.ProbeEnabled = 0;
        constexpr plat::Date NoKick{2000, 1, 1};
        ApplyExample({.plan = {.startDate = "01.01.2016",
                               .kick1Speed = "3500",
                               .kick2Date = NoKick,
                               .kick2Speed = "0",
                               .kick3Date = NoKick,
                               .kick3Speed = "0",
                               .kick4Date = NoKick,
                               .kick4Speed = "0"},
                      .title = "ohne Raumsonde"});
    } else if (RadioButton6->Checked()) {
        ApplyStart(1, 1, 2016);
        Edit7->SetText("3500");
        Edit17->SetText("");
    } else if (RadioButton7->Checked()) {
        ReadDateInput(StartDateText);
        ShowStart();
        Edit17->SetText("gespeicherte Daten");
    }
    PlaceBodyLabels(true);
}

void TForm1::ExampleMissionClick() {
    Panel8->SetHeight(ListHeight);
    ApplyMissionChoice();
}

// A press comes before the selection changes: it applies the choice that is
// selected now.
void TForm1::ExampleMissionMouseDown() {
    ApplyMissionChoice();
}

void TForm1::RadioButton7Click() {
    Panel8->SetHeight(FileHeight);
    Button10->Show();
    Button11->Hide();
}

void TForm1::RadioButton7MouseDown() {
    Panel8->SetHeight(FileHeight);
}

void TForm1::RadioButton8Click() {
    Panel8->SetHeight(FileHeight);
    Button11->Show();
    Button10->Hide();
}

}  // namespace tramonta
