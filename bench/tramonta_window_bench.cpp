// Flies example mission 1 in the real window (run it under an X server) at
// full speed with the trail on and "Planetenzoom" checked; a harness fires
// each kick at its automatic pause, as a user who clicks at once would.
// Prints the time from Kick 1 to the Kick 4 pause and the peak memory.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "bench/cpu_clock.h"
#include "platform/application.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/view/main_window.h"
#include "tramonta/view/view_state.h"

using namespace tramonta;

int main(int argc, char** argv) {
    plat::InitApplication(argc, argv);
    TForm1 form;
    form.ShowMaximized();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    if (form.Edit17->Text() != "Mission 1") form.FormActivate();  // no activation without a WM
    form.Button16->Click();
    form.CheckBox2->SetChecked(true);

    int pauses = 0, frames = 0;
    double seconds = 0, cpuSeconds = 0;
    const Stopwatch clock;
    QTimer harness;
    QObject::connect(&harness, &QTimer::timeout, [&] {
        if (!(form.Mission.Paused == 1 && form.Mission.AutoKicks == 1)) return;
        ++pauses;
        if (pauses == 1) form.Button5->Click();
        if (pauses == 2) form.Button8->Click();
        if (pauses < 3) return;
        seconds = clock.WallSeconds();
        cpuSeconds = clock.CpuSeconds();
        frames = form.Mission.FrameCount;
        harness.stop();
        form.ResetMission();
    });
    harness.start(0);
    form.Button1->Click();

    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("window_seconds %.3f\n", seconds);
    std::printf("window_cpu_seconds %.3f\n", cpuSeconds);
    std::printf("window_passes %d\n", frames);
    std::printf("window_peak_mb %.1f\n", usage.ru_maxrss / 1024.0);
    return pauses == 3 ? 0 : 1;
}
