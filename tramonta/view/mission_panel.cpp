// The mission panel folds to its title strip over the orbit view and unfolds
// when the mouse moves over it.
#include "tramonta/view/main_window.h"
#include "tramonta/view/window_look.h"

namespace tramonta {

void TForm1::Panel8MouseMove() {
    const bool fileChoice = RadioButton7->Checked() || RadioButton8->Checked();
    Panel8->SetHeight(fileChoice ? FileHeight : ListHeight);
    Image3->Hide();
}

void TForm1::FoldMissionPanel() {
    Panel8->SetHeight(FoldedHeight);
    RedrawOrbitView();
}

void TForm1::Panel8CanResize(int newHeight) {
    if (newHeight == FoldedHeight) Image3->Show();
}

}  // namespace tramonta
