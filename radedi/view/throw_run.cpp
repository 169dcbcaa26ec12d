// The run of a throw inside the Start handler, and the handlers that pause,
// resume and end it.
#include <charconv>
#include <optional>
#include <string>

#include "platform/error.h"
#include "platform/format.h"
#include "platform/readout.h"
#include "platform/system.h"
#include "radedi/model/throw_physics.h"
#include "radedi/view/main_window.h"
#include "radedi/view/view_state.h"

namespace radedi {

namespace {

// A start height typed into the height box: a whole number of kilometres
// within the bar's range, blanks around it allowed; none otherwise.
std::optional<int> TypedHeight(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(' ') + 1;
    int km = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, km);
    if (error != std::errc{} || stop != end || km < LowestStartHeight || km > HighestStartHeight)
        return std::nullopt;
    return km;
}

}  // namespace

void TForm1::Button1Click() {
    Button3->SetEnabled(true);
    Button3->Show();
    Button4->Hide();
    Throw.Paused = false;
    RunThrow();
}

void TForm1::RunThrow() {
    Label1->SetCaption(std::string(27, ' '));
    Throw.StartSpeed = plat::StrToFloat(Edit1->Text()) / KmhFactor;
    const std::optional<int> km = TypedHeight(Edit4->Text());
    if (!km) {
        throw plat::Error("'" + Edit4->Text() + "' ist keine Starthöhe von " +
                          plat::IntToStr(LowestStartHeight) + " bis " +
                          plat::IntToStr(HighestStartHeight) + " km");
    }
    View.WorkCanvas.CopyRect(View.WorkBitmap.Bounds(), View.BackBitmap, View.BackBitmap.Bounds());
    PaintBox1->Refresh();
    ApplyZoomLevel();
    StartThrow(Throw, *km);
    int drawCount = 0, readoutCount = 0;
    View.PrevMarkerPx = ViewCentreX;
    View.PrevMarkerPy = PixelRow(Throw.PosY, View.EarthSize, View.PixelsPerMetre);

    for (;;) {
        Throttle();
        StepThrow(Throw);  // clock, then the body
        ++drawCount;  // the counters are the run's own; counting after the step changes nothing
        ++readoutCount;
        if (drawCount % View.DrawInterval == 0) {
            DrawMarker(Throw.PosX, Throw.PosY);
            drawCount = 0;
        }
        if (readoutCount % ReadoutInterval == 0) {
            UpdateReadouts();
            readoutCount = 0;
        }
        while (Throw.Paused && !plat::Terminated()) plat::WaitAndProcessMessages();
        plat::ProcessMessages();
        const ThrowEnd end = TestThrowEnd(Throw);
        if (end == ThrowEnd::Landed) break;
        if (end == ThrowEnd::TimeUp) return;  // no final readouts, no range
    }

    Button3->SetEnabled(false);
    UpdateReadouts();
    const long double range = LandingRange(Throw);
    DrawImpactStar(static_cast<double>(Throw.PosX), static_cast<double>(Throw.PosY));
    Label1->SetCaption(RangeText(range));
}

// A step's delay: on a slow pace the program sleeps until the step is due.
// It is at most 7 ms, so every button still acts within a frame of the screen.
void TForm1::Throttle() {
    RunPace.Pace(ThrottleSeconds(View.ThrottleStep, ScrollBar1->Position(), SpeedBarMaximum));
}

void TForm1::UpdateReadouts() {
    const Readouts now = CurrentReadouts(Throw);
    // A value too long for its box is written with fewer digits.
    for (auto [box, readout] : {std::pair{Edit2, now.speedKmh}, std::pair{Edit5, now.speedMs},
                                std::pair{Edit3, now.distanceKm}}) {
        box->SetText(plat::FittingNumber(*box, readout.value, readout.precision, 0));
    }
}

void TForm1::Button3Click() {
    Throw.Paused = true;
    Button3->Hide();
    Button4->Show();
}

void TForm1::Button4Click() {
    Throw.Paused = false;
    Button4->Hide();
    Button3->Show();
}

void TForm1::Button2Click() {
    Throw.SimTime = StopTime;
    Throw.Paused = false;
    Close();
}

// A height typed in moves the bar (and so ends a running throw); until it
// is a height of the bar's range the bar stays, and Start says what is
// wrong.
void TForm1::Edit4Change() {
    const std::optional<int> km = TypedHeight(Edit4->Text());
    if (km) ScrollBar2->SetPosition(*km);
}

void TForm1::ScrollBar2Change() {
    Edit4->SetText(plat::IntToStr(ScrollBar2->Position()));
    Throw.SimTime = StopTime;
    ApplyViewSettings();
}

}  // namespace radedi
