// The run of a throw inside the Start handler, and the handlers that pause,
// resume and end it.
#include <string>

#include "platform/format.h"
#include "platform/readout.h"
#include "platform/system.h"
#include "radedi/model/throw_physics.h"
#include "radedi/view/main_window.h"
#include "radedi/view/view_state.h"

namespace radedi {

void TForm1::Button1Click() {
    Button3->SetEnabled(true);
    Button3->Show();
    Button4->Hide();
    Paused = false;
    RunThrow();
}

void TForm1::RunThrow() {
    Label1->SetCaption(std::string(27, ' '));
    StartSpeed = plat::StrToFloat(Edit1->Text()) / KmhFactor;
    WorkCanvas.CopyRect(WorkBitmap.Bounds(), BackBitmap, BackBitmap.Bounds());
    PaintBox1->Refresh();
    ApplyZoomLevel();
    StartThrow(ScrollBar2->Position());
    int drawCount = 0, readoutCount = 0;
    PrevMarkerPx = ViewCentreX;
    PrevMarkerPy = PixelRow(PosY);

    for (;;) {
        Throttle();
        StepThrow();  // clock, then the body
        ++drawCount;  // the counters are the run's own; counting after the step changes nothing
        ++readoutCount;
        if (drawCount % DrawInterval == 0) {
            DrawMarker(PosX, PosY);
            drawCount = 0;
        }
        if (readoutCount % ReadoutInterval == 0) {
            UpdateReadouts();
            readoutCount = 0;
        }
        while (Paused && !plat::Terminated()) plat::WaitAndProcessMessages();
        plat::ProcessMessages();
        const ThrowEnd end = TestThrowEnd();
        if (end == ThrowEnd::Landed) break;
        if (end == ThrowEnd::TimeUp) return;  // no final readouts, no range
    }

    Button3->SetEnabled(false);
    UpdateReadouts();
    const long double range = LandingRange();
    DrawImpactStar(static_cast<double>(PosX), static_cast<double>(PosY));
    Label1->SetCaption(RangeText(range));
}

// A step's delay: on a slow pace the program sleeps until the step is due.
// It is at most 7 ms, so every button still acts within a frame of the screen.
void TForm1::Throttle() {
    RunPace.Pace(ThrottleSeconds(ThrottleStep, ScrollBar1->Position(), SpeedBarMaximum));
}

void TForm1::UpdateReadouts() {
    const Readouts now = CurrentReadouts();
    // A value too long for its box is written with fewer digits.
    for (auto [box, readout] : {std::pair{Edit2, now.speedKmh}, std::pair{Edit5, now.speedMs},
                                std::pair{Edit3, now.distanceKm}}) {
        box->SetText(plat::FittingNumber(*box, readout.value, readout.precision, 0));
    }
}

void TForm1::Button3Click() {
    Paused = true;
    Button3->Hide();
    Button4->Show();
}

void TForm1::Button4Click() {
    Paused = false;
    Button4->Hide();
    Button3->Show();
}

void TForm1::Button2Click() {
    SimTime = StopTime;
    Paused = false;
    Close();
}

void TForm1::ScrollBar2Change() {
    Edit4->SetText(plat::IntToStr(ScrollBar2->Position()));
    SimTime = StopTime;
    ApplyViewSettings();
}

}  // namespace radedi
