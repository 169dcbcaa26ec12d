/*
 * Builds the window, ties its controls' events to TForm1's methods and prepares the first picture.
 * The constructor creates the controls, connects the handlers and then has FormCreate set up the
 * mission state and the trail bitmap; FormActivate later applies the mission choice. Handlers here
 * reach the mission through flags in Mission, such as StopRun, Paused and ReadoutDue, instead of
 * calling into it.
 */
#include "tramonta/view/main_window.h"

#include "platform/error.h"
#include "platform/system.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/view/window_look.h"

namespace tramonta {

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    Form1 = this;
    SetCaption("Tramonta");
    SetIcon(":/tramonta/icons");
    SetRestoredBounds(112, 194, 1159, 1343);
    SetDesignArea(1017, 713);
    SetColor(WindowGrey);
    SetChildFont(plat::Font{"MS Sans Serif", 11, false, plat::Rgb{0, 0, 0}});
    // Has to precede the tab order and ConnectEvents, since both use control pointers that have no
    // value until the window is built.
    plat::BuildWindow(*this, Definition());
    // The information screen's button comes right after the title in the tab order.
    plat::SetTabAfter(Edit17, Button16);
    ConnectEvents();
    plat::Dispatch([this] { FormCreate(); });
}

TForm1::~TForm1() {
    // Cleared only if it still points here, so a window created later keeps its entry.
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::ConnectEvents() {
    // Wraps a method without arguments as an event handler. The closure holds the bare this
    // pointer, so it must not be called after the window is gone.
    auto bind = [this](void (TForm1::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };
    OnActivate = bind(&TForm1::FormActivate);
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    UpDown1->OnClick = bind(&TForm1::UpDown1Click);
    UpDown2->OnClick = bind(&TForm1::UpDown2Click);
    UpDown3->OnClick = bind(&TForm1::UpDown3Click);
    Edit6->OnChange = bind(&TForm1::Edit6Change);
    CheckBox1->OnClick = bind(&TForm1::CheckBox1Click);
    Button7->OnClick = bind(&TForm1::Button7Click);
    Button12->OnClick = bind(&TForm1::Button12Click);
    Button16->OnClick = bind(&TForm1::Button16Click);
    CheckBox2->OnClick = bind(&TForm1::CheckBox2Click);
    Button13->OnClick = bind(&TForm1::Button13Click);
    RadioButton14->OnClick = bind(&TForm1::RadioButton14Click);
    RadioButton15->OnClick = bind(&TForm1::RadioButton15Click);
    Button1->OnClick = bind(&TForm1::Button1Click);
    Button2->OnClick = bind(&TForm1::Button2Click);
    Button3->OnClick = bind(&TForm1::Button3Click);
    Button4->OnClick = bind(&TForm1::Button4Click);
    Button5->OnClick = bind(&TForm1::Button5Click);
    Button8->OnClick = bind(&TForm1::Button8Click);
    Button9->OnClick = bind(&TForm1::Button9Click);
    // RadioButton7 and RadioButton8 are left out because they have click handlers of their own,
    // bound below. RadioButton5 gets the click but no press handler.
    for (plat::RadioButton* choice : {RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                      RadioButton5, RadioButton6, RadioButton9, RadioButton10,
                                      RadioButton11, RadioButton12, RadioButton13, RadioButton16}) {
        choice->OnClick = bind(&TForm1::ExampleMissionClick);
        if (choice != RadioButton5)
            choice->OnMouseDown = [this](plat::MouseButton, int, int) {
                ExampleMissionMouseDown();
            };
    }
    RadioButton7->OnClick = bind(&TForm1::RadioButton7Click);
    RadioButton7->OnMouseDown = [this](plat::MouseButton, int, int) { RadioButton7MouseDown(); };
    RadioButton8->OnClick = bind(&TForm1::RadioButton8Click);
    Edit22->OnChange = bind(&TForm1::Edit22Change);
    UpDown4->OnClick = bind(&TForm1::UpDown4Click);
    Panel8->OnMouseMove = [this](int, int) { Panel8MouseMove(); };
    // The list type is spelled out because the controls have different classes, from which no
    // common pointer type would be deduced.
    for (plat::Control* folder :
         std::initializer_list<plat::Control*>{Image1, Shape4, Shape3, Shape1, Shape2, Panel4})
        folder->OnMouseMove = [this](int, int) { FoldMissionPanel(); };
    // The height is passed on by value, so Panel8CanResize can react to it but not alter it.
    Panel8->OnCanResize = [this](int&, int& newHeight, bool&) { Panel8CanResize(newHeight); };
    Button10->OnClick = bind(&TForm1::Button10Click);
    Button11->OnClick = bind(&TForm1::Button11Click);
    Button17->OnClick = bind(&TForm1::Button17Click);
    Button18->OnClick = bind(&TForm1::Button18Click);
    Button19->OnClick = bind(&TForm1::Button19Click);
    PaintBox3->OnMouseDown = [this](plat::MouseButton b, int x, int y) {
        PaintBox3MouseDown(b, x, y);
    };
    Panel12->OnKey = [this](plat::NavigationKey key) { Panel12Key(key); };
    Panel12->TakeKeys();
}

void TForm1::FormCreate() {
    Panel5->Hide();
    Image4->Show();
    Image5->Hide();
    Mission.StopRun = 0;
    Mission.Paused = 0;
    Mission.FrameCount = 0;
    Mission.BodyX[Sun] = 0;
    Mission.BodyY[Sun] = 0;
    SetStartBodies(Mission);
    // Set after SetStartBodies so that this zero stands, whatever that call stores.
    Mission.BodyGM[Earth] = 0;
    TrailBitmap = std::make_unique<plat::Bitmap>(700, 700);
    // The canvas draws into the bitmap, so the bitmap has to exist first.
    TrailCanvas = std::make_unique<plat::Canvas>(*TrailBitmap);
    TrailCanvas->changed = [this](const plat::Rect& r) { MarkOrbitStale(r); };
    // A repaint only notes its rectangle in OrbitStale, as a change to the trail does; copying is
    // left to a later redraw. The first redraw has to cover everything, so the area starts as the
    // whole bitmap.
    PaintBox1->OnPaint = [this](const plat::Rect& r) { MarkOrbitStale(r); };
    OrbitStale = TrailBitmap->Bounds();
    TrailCanvas->Draw(0, 0, Image1->Picture());
    PaintBox1->GetCanvas().brushColor = PaintBox1->Color();
}

void TForm1::FormActivate() {
    Button1->SetFocus();
    plat::ProcessMessages();
    ApplyMissionChoice();
    // Comes after the ordinary choice so that a mission from the address replaces it; without one,
    // the choice stays.
    ApplyLinkedMission();
}

// Leaves canClose as it came, so closing is not refused here. Clearing Paused along with setting
// StopRun leaves no pause standing beside the request to stop.
void TForm1::FormCloseQuery(bool&) {
    Mission.Paused = 0;
    Mission.StopRun = 1;
}

void TForm1::Edit6Change() {
    Mission.ReadoutDue = 1;
}

}  // namespace tramonta
