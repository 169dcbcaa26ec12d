// Flies example missions in the real window, on Qt's offscreen platform and
// at the speed bar's full pace, each kick clicked at its automatic pause,
// and prints what the readouts show at the Kick 2, 3 and 4 pauses, a line a
// pause, the fields apart by ';' (the distances hold commas):
//
//     tramonta_kick_pause_readouts 1 2 7
//
// golden/kick_pause_readouts.csv keeps these lines; the pages' test reads
// the same readouts in the browser.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "platform/error.h"
#include "platform/qt/qt_bridge.h"
#include "platform/system.h"
#include "tramonta/view/main_window.h"

using namespace tramonta;

namespace {

// The choice of each example, Beispiel 1 to 9.
plat::RadioButton* TForm1::*const Examples[] = {
    &TForm1::RadioButton1,  &TForm1::RadioButton2, &TForm1::RadioButton3,
    &TForm1::RadioButton10, &TForm1::RadioButton4, &TForm1::RadioButton11,
    &TForm1::RadioButton12, &TForm1::RadioButton9, &TForm1::RadioButton13};

void PrintPauses(int example) {
    plat::detail::SetTerminated(false);
    TForm1 form;
    form.Show();
    QApplication::processEvents();
    form.FormActivate();
    (form.*Examples[example - 1])->SetChecked(true);
    form.Button16->Click();  // "Simulation"
    plat::Button* const kicks[] = {form.Button5, form.Button8, form.Button9};
    int kick = 2;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!(form.Mission.Paused == 1 && form.Mission.AutoKicks == 1)) return;
        std::printf("%d;%d;%s;%s;%s;%s\n", example, kick, form.Edit6->Text().c_str(),
                    form.Edit4->Text().c_str(), form.Edit5->Text().c_str(),
                    form.Edit15->Text().c_str());
        if (kick == 4) {
            user.stop();
            form.ResetMission();
            return;
        }
        kicks[kick++ - 2]->Click();
    });
    user.start(0);
    form.Button1->Click();  // "Start (Kick 1)": returns at the run's end
    if (kick != 4) {
        std::fprintf(stderr, "Beispiel %d: the run ended before its Kick %d pause\n", example,
                     kick);
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::InitApplication(argc, argv);
    plat::SetErrorSink([](const std::string& text) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::exit(1);
    });
    std::printf(
        "mission;kick;Datum;Geschwindigkeit (m/s);Entfernung zum Mars (km);"
        "Entfernung zur Erde (km)\n");
    for (int i = 1; i < argc; ++i) {
        const int example = std::atoi(argv[i]);
        if (example < 1 || example > 9) {
            std::fprintf(stderr, "no example %s (1 to 9)\n", argv[i]);
            return 2;
        }
        PrintPauses(example);
    }
    return 0;
}
