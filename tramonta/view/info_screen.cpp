// The information page that covers the window, and its two buttons.
#include "platform/system.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

void TForm1::Button12Click() {
    Panel7->Show();
}

void TForm1::Button16Click() {
    Panel7->Hide();
    // The uncovered orbit view shows its clean background first.
    plat::ProcessMessages();
    plat::SleepMs(10);
    PaintBox1->GetCanvas().Draw(0, 0, *TrailBitmap);
}

}  // namespace tramonta
