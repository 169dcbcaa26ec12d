// The window: construction, start-up, activation, closing and the
// information screen.
#include "radedi/view/main_window.h"

#include "platform/format.h"
#include "radedi/model/throw_physics.h"
#include "radedi/view/view_state.h"

namespace radedi {

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    SetCaption("Erdradedibahn");
    SetIcon(":/radedi/icons");
    SetRestoredBounds(168, 194, 1123, 1362);
    // The controls reach to 985, 689; the same margin of 8 right and below.
    SetDesignArea(993, 697);
    SetColor(plat::Rgb{93, 93, 93});
    SetChildFont(plat::Font{"MS Sans Serif", 11, false, plat::Rgb{0, 0, 0}});
    plat::BuildWindow(*this, WindowDefinition());
    BindHandlers();
    FormCreate();
}

void TForm1::BindHandlers() {
    OnActivate = [this] { FormActivate(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    Edit4->OnChange = [this] { Edit4Change(); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    RadioButton5->OnClick = [this] { RadioButton5Click(); };
    RadioButton6->OnClick = [this] { RadioButton6Click(); };
    RadioButton7->OnClick = [this] { RadioButton7Click(); };
}

void TForm1::FormCreate() {
    // Double buffering: the platform always composes a frame before showing it.
    View.WorkBitmap = plat::Bitmap(PaintBox1->Width(), PaintBox1->Height());
    View.BackBitmap = plat::Bitmap(PaintBox1->Width(), PaintBox1->Height());
    View.TrailOn = true;
    Throw.Paused = false;
    Throw.StartSpeed = 20000.0L / KmhFactor;
    View.EarthSize = 360;
    Edit4->SetText(plat::IntToStr(ScrollBar2->Position()));
    for (plat::Edit* readout : {Edit3, Edit2, Edit5}) readout->SetAlignRight(true);
}

// Runs at the first activation only: Enter or Space then start a throw.
void TForm1::FormActivate() {
    Button1->SetFocus();
}

// A running throw, paused or not, ends at its next end test; the window
// always closes.
void TForm1::FormCloseQuery(bool&) {
    Throw.SimTime = StopTime;
    Throw.Paused = false;
}

// The information screen covers everything; a running throw goes on.
void TForm1::Button5Click() {
    Panel7->Show();
}

void TForm1::Button6Click() {
    Panel7->Hide();
}

}  // namespace radedi
