// The launch-window choice: "Startfenster" flies the planned mission of the
// window whose year its box shows, typed in or stepped from window to window
// with the spinner beside it.
#include <string>

#include "tramonta/model/calendar.h"
#include "tramonta/model/window_missions.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

// A year typed whole (four digits) chooses its window, or the nearest one
// for a year without a window; a shorter text is still being typed. The
// year the box shows with "Startfenster" selected is chosen already.
void TForm1::Edit22Change() {
    const std::string& text = Edit22->Text();
    if (text.size() < 4 || text.find_first_not_of("0123456789") != std::string::npos) return;
    if (RadioButton16->Checked() && text == std::to_string(shownWindow->year)) return;
    // A longer number lies after every window.
    const int year = text.size() > 4 ? LastStartYear + 1 : std::stoi(text);
    ChooseWindow(NearestWindowMission(year));
}

// The spinner has moved one year up or down, or stayed at its end: the
// window after or before the one shown.
void TForm1::UpDown4Click() {
    ChooseWindow(StepWindowMission(*shownWindow, UpDown4->Position() - shownWindow->year));
}

// A window chosen by its year selects "Startfenster", whose click applies
// it, or applies it at once when "Startfenster" is selected already.
void TForm1::ChooseWindow(const WindowMission& window) {
    shownWindow = &window;
    if (RadioButton16->Checked()) {
        ApplyMissionChoice();
    } else {
        RadioButton16->SetChecked(true);
    }
}

}  // namespace tramonta
