// "Start  (Kick 1)" with the main loop, the three further kicks, Pause,
// Weiter, Ende, and the probe frame with its readouts and drawing.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/error.h"
#include "platform/format.h"
#include "platform/readout.h"
#include "platform/system.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/view/main_window.h"
#include "tramonta/view/view_state.h"

namespace tramonta {

namespace {

constexpr plat::Rgb TrailColour{210, 210, 0};
const std::string Cleared(10, ' ');
const std::string ClearedSpeed(9, ' ');

// "<days> Tage", or "<days> T." where that would not fit the box.
void ShowTravelTime(plat::Edit* box, int days) {
    box->SetText(plat::FittingNumber(*box, days, 18, 0, {" Tage", " T."}));
}

// A kick's increment as typed. A text that is no number is reported with the
// focus in its box, before the kick has changed anything, and a line below
// the conversion's message names the box.
long double TypedIncrement(plat::Edit* box, const std::string& kick) {
    try {
        return plat::StrToFloat(box->Text());
    } catch (const plat::Error& e) {
        box->SetFocus();
        const std::string where = "Das Feld für " + kick + " (\u0394v in m/s) ";
        const bool blank = box->Text().find_first_not_of(' ') == std::string::npos;
        throw plat::Error(std::string(e.what()) + "\n" + where +
                          (blank ? "ist leer: Bitte eine Zahl eintragen, zum Beispiel 2941."
                                 : "enthält keine Zahl: Bitte nur eine Zahl wie 2941 oder "
                                   "-2354,5 eintragen."));
    }
}

}  // namespace

// The speed bar's pace: at position 0 one simulated day per second, twice
// as fast every eighth of the bar (16 days per second half-way, 128 at 875),
// and at the end as fast as the machine can.
double TForm1::FrameRealSeconds() const {
    const int position = ScrollBar1->Position();
    if (position >= SpeedBarMaximum) return 0;
    return static_cast<double>(FrameDays) / std::exp2(position / 125.0);
}

// A frame's delay: on a slow pace the program sleeps until the frame is due.
// It is at most 1.25 ms, so every button still acts within a frame of the
// screen.
void TForm1::ThrottleDelay() {
    RunPace.Pace(FrameRealSeconds());
}

void TForm1::ShowProbeFrame() {
    TrailCanvas->penColor = TrailColour;
    if (Mission.ReadoutDue == 1) {
        Edit4->SetText(plat::FittingNumber(*Edit4, ProbeSpeed(Mission), 12, 0));
        const long double dM = ProbeDistance(Mission, Mars);
        const long double dE = ProbeDistance(Mission, Earth);
        Edit5->SetText(plat::FittingNumber(*Edit5, dM / ReadoutMetres, 12, 3, {" Mill"}));
        Edit15->SetText(plat::FittingNumber(*Edit15, dE / ReadoutMetres, 12, 3, {" Mill"}));
        ChooseZoomFrame(dM, dE);
        Mission.ReadoutDue = 0;
    }
    ExtendTrail();
    PlotZoomPoint();
}

// The date box shows the clock's date; a new date makes the next frame
// rewrite the readouts (the box's change event). The text is formed once a
// day: the clock shows 800 frames a day.
void TForm1::ShowClockDate(long double jd) {
    const long double day = std::trunc(jd + 0.5L);
    if (day != shownDay) {
        shownDay = day;
        shownDateText = JDToDateText(static_cast<double>(jd));
    }
    Edit6->SetText(shownDateText);
}

// The planets of `jd` in the orbit view's state, with the date shown.
void TForm1::PlacePlanets(double jd) {
    ComputePlanets(Mission, jd);
    ShowClockDate(jd);
}

void TForm1::ShowPauseButton(bool paused) {
    Button3->SetVisible(!paused);
    Button4->SetVisible(paused);
}

void TForm1::ClearRunReadouts() {
    for (plat::Edit* box : {Edit3, Edit13, Edit14, Edit16}) box->SetText(Cleared);
    Edit4->SetText(ClearedSpeed);
    for (plat::Edit* box : {Edit5, Edit15, Edit6}) box->SetText(Cleared);
}

void TForm1::Button1Click() {
    Image4->Show();
    Image5->Hide();
    View.MarsZoomOn = 0;
    View.EarthZoomOn = 1;
    PaintBox2->Refresh();
    PlaceBodyLabels(false);
    Label16->Hide();
    Label17->Hide();
    Label18->Hide();
    Label19->Hide();
    ClearRunReadouts();
    UpdateStartDate();
    ReadDateInput(Kick2Picker);
    ReadDateInput(Kick3Picker);
    ReadDateInput(Kick4Picker);
    ShowPauseButton(false);
    RestoreTrailBackground();
    StartRun(Mission);
    ShowClockDate(Mission.SimJD);
    const long double kick1 = TypedIncrement(Edit7, "Kick 1");
    plat::ProcessMessages();
    if (!Depart(Mission, kick1)) {
        Panel10->Show();
        Mission.StopRun = 1;
        return;
    }
    Panel10->Hide();
    Label16->Show();
    DrawPlanetMarkers();
    TrailCanvas->MoveTo(View.EarthPx, View.EarthPy);
    RunMainLoop();
}

void TForm1::RunMainLoop() {
    do {
        ThrottleDelay();
        MoveBodies(Mission);
        ShowClockDate(Mission.SimJD);
        if (Mission.ProbeEnabled == 1) ShowProbeFrame();
        if (Mission.FrameCount % RedrawInterval == 0) RedrawOrbitView();
        ShowKickPauses(EndPass(Mission));
        plat::ProcessMessages();
        while (Mission.Paused == 1 && !plat::Terminated()) plat::WaitAndProcessMessages();
    } while (!RunOver(Mission));
    // At the end of the calendar the run stops as if ended: nothing is left
    // to pause or to continue.
    if (Mission.StopRun == 0) {
        Mission.StopRun = 1;
        Button3->Hide();
        Button4->Hide();
    }
}

void TForm1::ShowKickPauses(const KickPauses& due) {
    if (!(due[0] || due[1] || due[2])) return;
    ShowPauseButton(true);
    ShowTravelTimes();
}

// A travel time that is not known leaves its box empty.
void TForm1::ShowTravelTimes() {
    const TravelTimes t = KnownTravelTimes(Mission);
    const std::pair<plat::Edit*, std::optional<int>> boxes[] = {
        {Edit3, t.toMars}, {Edit13, t.atMars}, {Edit14, t.toEarth}, {Edit16, t.total}};
    for (const auto& [box, days] : boxes) {
        if (days) {
            ShowTravelTime(box, *days);
        } else {
            box->SetText(Cleared);
        }
    }
}

bool TForm1::RepeatedKick(int kick) {
    const auto now = std::chrono::steady_clock::now();
    auto& fired = kickFired[kick - 2];
    if (now - fired < std::chrono::milliseconds(500)) return true;
    fired = now;
    return false;
}

// A kick by hand shows the clock's date in the kick's date picker.
void TForm1::ShowKickDate(plat::DatePicker* picker) {
    ShowClockDate(Mission.SimJD);
    picker->SetDate(JDToPickerDate(static_cast<double>(Mission.SimJD)));
}

void TForm1::Button5Click() {
    if (!FlightStarted(Mission)) return;
    const long double increment = TypedIncrement(Edit8, "Kick 2");
    if (RepeatedKick(2)) return;
    Label17->Show();
    ShowPauseButton(false);
    const bool byHand = Mission.AutoKicks == 0;
    FireKick(Mission, 2, [&] {
        ShowTravelTimes();
        if (byHand) ShowKickDate(DateTimePicker2);
        return increment;
    });
}

void TForm1::Button8Click() {
    if (!FlightStarted(Mission)) return;
    const long double increment = TypedIncrement(Edit9, "Kick 3");
    if (RepeatedKick(3)) return;
    Label18->Show();
    ShowPauseButton(false);
    const bool byHand = Mission.AutoKicks == 0;
    FireKick(Mission, 3, [&] {
        if (byHand) {
            ShowKickDate(DatetimePicker3);
            ShowTravelTimes();
        }
        return increment;
    });
}

void TForm1::Button9Click() {
    if (!FlightStarted(Mission)) return;
    const long double increment = TypedIncrement(Edit10, "Kick 4");
    if (RepeatedKick(4)) return;
    Label19->Show();
    ShowPauseButton(false);
    const bool byHand = Mission.AutoKicks == 0;
    FireKick(Mission, 4, [&] {
        if (byHand) {
            ShowTravelTimes();
            ShowKickDate(DateTimePicker4);
        }
        return increment;
    });
}

void TForm1::Button3Click() {
    Mission.Paused = 1;
    ShowPauseButton(true);
}

void TForm1::Button4Click() {
    Mission.Paused = 0;
    ShowPauseButton(false);
}

void TForm1::Button2Click() {
    Mission.Paused = 0;
    Mission.StopRun = 1;
    Close();
}

void TForm1::ResetMission() {
    ClearRunReadouts();
    Label16->Hide();
    Label17->Hide();
    Label18->Hide();
    Label19->Hide();
    Mission.Paused = 0;
    ShowPauseButton(false);
    RestoreTrailBackground();
    Mission.StopRun = 1;
    Mission.FrameCount = 0;
    ForgetRunKicks(Mission);
}

}  // namespace tramonta
