// "Start  (Kick 1)" with the main loop, the three further kicks, Pause,
// Weiter, Ende, and the probe frame with its readouts and drawing.
#include "platform/format.h"
#include "platform/readout.h"
#include "platform/system.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

namespace {

constexpr plat::Rgb TrailColour{210, 210, 0};
const std::string Cleared(10, ' ');
const std::string ClearedSpeed(9, ' ');

// "<days> Tage", or "<days> T." where that would not fit the box.
void ShowTravelTime(plat::Edit* box, int days) {
    box->SetText(plat::FittingNumber(*box, days, 18, 0, {" Tage", " T."}));
}

// Kick 1 sets the clock to the start date; before the first Kick 1 since the
// program started there is no flight, and Kicks 2 to 4 change nothing.
bool NoFlightYet() {
    return SimJD == 0;
}

// The date that JDToDateText just wrote, as the picker takes it.
plat::Date ShownDate() {
    return plat::StrToDate(DayText + MonthText + YearText);
}

}  // namespace

int TForm1::ThrottleAmount() const {
    return 1000 - ScrollBar1->Position();
}

void TForm1::ThrottleDelay() {
    ThrottleWork(ThrottleAmount());
}

void TForm1::AdvanceProbeFrame() {
    TrailCanvas->penColor = TrailColour;
    // The scroll bar cannot move within a frame: its position is read once.
    IntegrateProbeFrame(ThrottleAmount());
    const long double speed = ProbeSpeed();
    if (ReadoutDue == 1) {
        Edit4->SetText(plat::FittingNumber(*Edit4, speed, 12, 0));
        const long double dM = ProbeDistance(Mars);
        const long double dE = ProbeDistance(Earth);
        Edit5->SetText(plat::FittingNumber(*Edit5, dM / ReadoutMetres, 12, 3, {" Mill"}));
        Edit15->SetText(plat::FittingNumber(*Edit15, dE / ReadoutMetres, 12, 3, {" Mill"}));
        ChooseZoomFrame(dM, dE);
        ReadoutDue = 0;
    }
    ExtendTrail();
    PlotZoomPoint();
}

void TForm1::ShowPauseButton(bool paused) {
    Button3->SetVisible(!paused);
    Button4->SetVisible(paused);
}

void TForm1::Button1Click() {
    Image4->Show();
    Image5->Hide();
    MarsZoomOn = 0;
    EarthZoomOn = 1;
    PaintBox2->Refresh();
    BodyGM[Earth] = 0;
    PlaceBodyLabels(false);
    Label16->Show();
    Label17->Hide();
    Label18->Hide();
    Label19->Hide();
    for (plat::Edit* box : {Edit3, Edit13, Edit14, Edit16}) box->SetText(Cleared);
    Edit4->SetText(ClearedSpeed);
    for (plat::Edit* box : {Edit5, Edit15, Edit6}) box->SetText(Cleared);
    UpdateStartDate();
    ReadDateInput(Kick2Picker);
    ReadDateInput(Kick3Picker);
    ReadDateInput(Kick4Picker);
    Paused = 0;
    AutoKicks = 0;
    ShowPauseButton(false);
    RestoreTrailBackground();
    StopRun = 0;
    FrameCount = 0;
    SimJD = StartJD;
    ComputePlanets(static_cast<double>(SimJD));
    DeltaV1 = plat::StrToFloat(Edit7->Text());
    plat::ProcessMessages();
    if (!EscapesEarth(DeltaV1)) {
        Panel10->Show();
        StopRun = 1;
        return;
    }
    Panel10->Hide();
    Depart();
    DrawPlanetMarkers();
    TrailCanvas->MoveTo(EarthPx, EarthPy);
    RunMainLoop();
}

void TForm1::RunMainLoop() {
    do {
        if (RadioButton5->Checked()) ThrottleDelay();
        ComputePlanets(static_cast<double>(SimJD));
        if (ProbeEnabled == 1) AdvanceProbeFrame();
        if (FrameCount % RedrawInterval == 0) RedrawOrbitView();
        AdvanceClock();
        PauseAtPlannedKicks();
        plat::ProcessMessages();
        while (Paused == 1 && !plat::Terminated()) plat::WaitAndProcessMessages();
    } while (!RunOver());
}

void TForm1::PauseAtPlannedKicks() {
    const bool due[3] = {PlannedKickDue(Kick2JD), PlannedKickDue(Kick3JD), PlannedKickDue(Kick4JD)};
    for (int k = 0; k < 3; ++k) {
        if (!due[k]) continue;
        Paused = 1;
        AutoKicks = 1;
        ShowPauseButton(true);
        if (k == 0) {
            DaysToMars = DaysSince(StartJD);
            ShowTravelTime(Edit3, DaysToMars);
        } else if (k == 1) {
            DaysAtMars = DaysSince(Kick2JD);
            ShowTravelTime(Edit13, DaysAtMars);
        } else {
            DaysToEarth = DaysSince(Kick3JD);
            ShowTravelTime(Edit14, DaysToEarth);
            ShowTravelTime(Edit16, DaysToMars + DaysAtMars + DaysToEarth);
        }
    }
}

void TForm1::Button5Click() {
    if (NoFlightYet()) return;
    Label17->Show();
    ShowPauseButton(false);
    DaysToMars = DaysSince(StartJD);
    ShowTravelTime(Edit3, DaysToMars);
    if (AutoKicks == 0) {
        Kick2DoneJD = static_cast<double>(SimJD);
        JDToDateText(static_cast<double>(SimJD));
        DateTimePicker2->SetDate(ShownDate());
    }
    ApplyKick(plat::StrToFloat(Edit8->Text()));
    Paused = 0;
}

void TForm1::Button8Click() {
    if (NoFlightYet()) return;
    BodyGM[Earth] = GMEarth;
    Label18->Show();
    ShowPauseButton(false);
    if (AutoKicks == 0) {
        Kick3DoneJD = static_cast<double>(SimJD);
        JDToDateText(static_cast<double>(SimJD));
        DatetimePicker3->SetDate(ShownDate());
        DaysAtMars = DaysSince(Kick2DoneJD);
        ShowTravelTime(Edit13, DaysAtMars);
    }
    ApplyKick(plat::StrToFloat(Edit9->Text()));
    Paused = 0;
}

void TForm1::Button9Click() {
    if (NoFlightYet()) return;
    Label19->Show();
    Paused = 0;
    ShowPauseButton(false);
    if (AutoKicks == 0) {
        DaysToEarth = DaysSince(Kick3DoneJD);
        ShowTravelTime(Edit14, DaysToEarth);
        ShowTravelTime(Edit16, DaysToMars + DaysAtMars + DaysToEarth);
        JDToDateText(static_cast<double>(SimJD));
        DateTimePicker4->SetDate(ShownDate());
    }
    ApplyKick(plat::StrToFloat(Edit10->Text()));
}

void TForm1::Button3Click() {
    Paused = 1;
    ShowPauseButton(true);
}

void TForm1::Button4Click() {
    Paused = 0;
    ShowPauseButton(false);
}

void TForm1::Button2Click() {
    Paused = 0;
    StopRun = 1;
    Close();
}

void TForm1::ResetMission() {
    for (plat::Edit* box : {Edit3, Edit13, Edit14, Edit16}) box->SetText(Cleared);
    Edit4->SetText(ClearedSpeed);
    for (plat::Edit* box : {Edit5, Edit15, Edit6}) box->SetText(Cleared);
    Label16->Hide();
    Label17->Hide();
    Label18->Hide();
    Label19->Hide();
    Paused = 0;
    ShowPauseButton(false);
    RestoreTrailBackground();
    StopRun = 1;
    FrameCount = 0;
}

}  // namespace tramonta
