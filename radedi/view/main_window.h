#pragma once
// The main window of the throw simulator: its controls under their design
// names, the state of its throw and of its drawing area, the event handlers
// and the procedures of the throw and the view.
#include <vector>

#include "platform/controls.h"
#include "platform/pacer.h"
#include "platform/window_def.h"
#include "radedi/model/throw_physics.h"
#include "radedi/view/view_state.h"

namespace radedi {

class TForm1 : public plat::Form {
  public:
    // Builds every control from the window definition, binds the handlers
    // and runs FormCreate.
    TForm1();

    // Form1
    plat::Label* Label2 = nullptr;
    // drawing area
    plat::Panel* Panel1 = nullptr;
    plat::PaintBox* PaintBox1 = nullptr;
    plat::Image* Image1 = nullptr;
    plat::Label* Label1 = nullptr;
    plat::Shape* Shape1 = nullptr;
    // inputs
    plat::GroupBox* GroupBox1 = nullptr;
    plat::Label* Label3 = nullptr;
    plat::Edit* Edit1 = nullptr;
    plat::Label* Label7 = nullptr;
    plat::Label* Label4 = nullptr;
    plat::ScrollBar* ScrollBar2 = nullptr;
    plat::Edit* Edit4 = nullptr;
    plat::Label* Label8 = nullptr;
    // run control
    plat::GroupBox* GroupBox2 = nullptr;
    plat::Button* Button4 = nullptr;
    plat::Button* Button3 = nullptr;
    plat::Button* Button1 = nullptr;
    plat::Button* Button2 = nullptr;
    plat::Button* Button5 = nullptr;
    plat::Panel* Panel2 = nullptr;
    plat::RadioButton* RadioButton2 = nullptr;
    plat::RadioButton* RadioButton1 = nullptr;
    plat::Panel* Panel3 = nullptr;
    plat::Label* Label11 = nullptr;
    plat::RadioButton* RadioButton7 = nullptr;
    plat::RadioButton* RadioButton6 = nullptr;
    plat::RadioButton* RadioButton5 = nullptr;
    plat::RadioButton* RadioButton4 = nullptr;
    plat::RadioButton* RadioButton3 = nullptr;
    plat::Panel* Panel4 = nullptr;
    plat::Label* Label12 = nullptr;
    plat::ScrollBar* ScrollBar1 = nullptr;
    // readouts
    plat::GroupBox* GroupBox3 = nullptr;
    plat::Panel* Panel5 = nullptr;
    plat::Label* Label5 = nullptr;
    plat::Edit* Edit2 = nullptr;
    plat::Label* Label9 = nullptr;
    plat::Edit* Edit5 = nullptr;
    plat::Label* Label13 = nullptr;
    plat::Panel* Panel6 = nullptr;
    plat::Label* Label6 = nullptr;
    plat::Edit* Edit3 = nullptr;
    plat::Label* Label10 = nullptr;
    // information screen
    plat::Panel* Panel7 = nullptr;
    plat::Image* Image2 = nullptr;
    plat::Button* Button6 = nullptr;
    plat::Label* Label15 = nullptr;

    // The window's throw, shared by the run and the handlers that stop it,
    // and its drawing area.
    ThrowState Throw;
    ViewState View;

    // Window events
    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    // The throw
    void Button1Click();  // Start
    void Button3Click();  // Pause
    void Button4Click();  // Weiter
    void Button2Click();  // Ende
    void ScrollBar2Change();
    void Edit4Change();  // a start height typed in
    // The information screen
    void Button5Click();
    void Button6Click();
    // The view
    void RadioButton1Click();  // mit Spur
    void RadioButton2Click();  // ohne Spur
    void RadioButton3Click();  // zoom levels, largest Earth first
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();

    // Procedures of the throw
    void RunThrow();
    void Throttle();
    plat::Pacer RunPace;
    // Procedures of the view
    void SetEarthSize(int size);
    void ApplyZoomLevel();
    void ApplyViewSettings();
    void TakeSnapshot();
    void DrawMarker(long double x, long double y);
    void DrawImpactStar(double x, double y);

  private:
    std::vector<plat::ControlDef> WindowDefinition();
    void BindHandlers();
    void UpdateReadouts();
    void ChooseZoom();
};

// The one window of the program.
extern TForm1* Form1;

// The maximum of the simulation-speed scroll bar, which the throttle reads.
inline constexpr int SpeedBarMaximum = 100;
// The start height's bar, in km: its ends.
inline constexpr int LowestStartHeight = 1, HighestStartHeight = 1000;

}  // namespace radedi
