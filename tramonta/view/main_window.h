#pragma once
// Tramonta's one window: its controls, the handlers bound to their events and
// the procedures that draw the orbit view and keep the start date.
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/pacer.h"
#include "platform/window_def.h"
#include "tramonta/model/mission_plan.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/window_missions.h"
#include "tramonta/planner/launch_chart.h"
#include "tramonta/view/view_state.h"

namespace tramonta {

// The speed bar's end: as fast as the machine can.
inline constexpr int SpeedBarMaximum = 1000;

// The launch window the year box of "Startfenster" shows at the start: the
// coming one when the table of windows was made.
inline constexpr int ShownWindowAtStart = 2026;

class TForm1 : public plat::Form {
  public:
    TForm1();
    ~TForm1() override;

    // Top level, bottom to top.
    plat::PaintBox* PaintBox1;
    plat::Image* Image1;
    plat::Panel *Panel2, *Panel1, *Panel4, *Panel3, *Panel6;
    plat::Edit *Edit17, *Edit18, *Edit19, *Edit20;
    plat::Panel *Panel8, *Panel9, *Panel5, *Panel10, *Panel7;
    // Kick 1.
    plat::Label *Label7, *Label9, *Label5, *Label16, *Label24, *Label25;
    plat::Shape* Shape4;
    plat::UpDown *UpDown3, *UpDown2, *UpDown1;
    plat::Edit *Edit1, *Edit7;
    plat::Button* Button1;
    // Readouts.
    plat::Label *Label3, *Label2, *Label1, *Label15;
    plat::Edit *Edit6, *Edit4, *Edit5, *Edit15;
    // Run controls and view options.
    plat::Label* Label6;
    plat::CheckBox* CheckBox1;
    plat::ScrollBar* ScrollBar1;
    plat::Button *Button2, *Button4, *Button3, *Button7, *Button12;
    plat::CheckBox* CheckBox2;
    // Kicks 2 to 4.
    plat::Shape *Shape2, *Shape1, *Shape3;
    plat::Label *Label4, *Label12, *Label13, *Label8, *Label10, *Label11;
    plat::Label *Label17, *Label18, *Label19;
    plat::Edit* Edit8;
    plat::Button* Button5;
    plat::Edit *Edit9, *Edit10;
    plat::Button *Button8, *Button9;
    plat::DatePicker *DateTimePicker2, *DatetimePicker3, *DateTimePicker4;
    // Travel times.
    plat::Label *Label14, *Label20, *Label21, *Label22, *Label23;
    plat::Edit *Edit3, *Edit13, *Edit14, *Edit16;
    // Mission panel.
    plat::Label *Label26, *Label27;
    plat::Image* Image3;
    plat::RadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    plat::RadioButton *RadioButton5, *RadioButton6, *RadioButton7, *RadioButton8;
    plat::Edit* Edit21;
    plat::Button *Button10, *Button11;
    plat::RadioButton *RadioButton9, *RadioButton10, *RadioButton11, *RadioButton12;
    plat::RadioButton* RadioButton13;
    plat::RadioButton* RadioButton16;  // Startfenster
    plat::Edit* Edit22;                // the window's year
    plat::UpDown* UpDown4;             // the window's year spinner
    plat::Button* Button17;            // Startfenster-Diagramm
    // Zoom window.
    plat::Image* Image4;
    plat::PaintBox* PaintBox2;
    plat::Image *Image5, *Image6;
    plat::Button* Button13;
    plat::RadioButton *RadioButton14, *RadioButton15;
    // Escape-speed notice and information screen.
    plat::Label* Label28;
    plat::Image* Image2;
    plat::Button* Button16;
    // Launch-window chart page.
    plat::Panel *Panel11, *Panel12;
    plat::PaintBox *PaintBox3, *PaintBox4;
    plat::Label *Label29, *Label30, *Label31, *Label32, *Label33, *Label34, *Label35;
    plat::Button *Button18, *Button19;

    // The mission this window flies, and where it was drawn.
    MissionState Mission;
    ViewState View;

    // The orbit background with the probe's trail drawn into it, and the
    // canvas that keeps the trail's pen.
    std::unique_ptr<plat::Bitmap> TrailBitmap;
    std::unique_ptr<plat::Canvas> TrailCanvas;

    // Start-up.
    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool& canClose);

    // Start date and kick dates.
    enum DateSource { StartDateText = 1, Kick2Picker = 2, Kick3Picker = 3, Kick4Picker = 4 };
    plat::Date DateInputParts(DateSource source);
    void ReadDateInput(DateSource source);
    void UpdateStartDate();
    void NormaliseSpinnerDate();
    void UpDown1Click();  // year spinner
    void UpDown2Click();  // month spinner
    void UpDown3Click();  // day spinner

    // Orbit view.
    void DrawPlanetMarkers();
    void RedrawOrbitView();
    void PlaceBodyLabels(bool visible);
    void ExtendTrail();
    void RestoreTrailBackground();
    void CheckBox1Click();  // mit Spur
    void Button7Click();    // Spur Löschen

    // Zoom window.
    void ChooseZoomFrame(long double distanceMars, long double distanceEarth);
    void PlotZoomPoint();
    void CheckBox2Click();      // Planetenzoom
    void Button13Click();       // Löschen
    void RadioButton14Click();  // 1x
    void RadioButton15Click();  // 4x

    // Information screen.
    void Button12Click();  // Info
    void Button16Click();  // Simulation

    // Launch-window chart page.
    void Button17Click();  // Startfenster-Diagramm
    void Button18Click();  // Übernehmen: the marked point into "eigene Werte"
    void Button19Click();  // Zurück zur Simulation
    void PaintBox3MouseDown(plat::MouseButton button, int x, int y);
    void Panel12Key(plat::NavigationKey key);

    // Probe frames and the mission run.
    void ThrottleDelay();
    void ShowProbeFrame();  // readouts, trail and zoom point after the probe's frame
    void Button1Click();    // Start  (Kick 1)
    void Button2Click();    // Ende
    void Button3Click();    // Pause
    void Button4Click();    // Weiter
    void Button5Click();    // Kick 2
    void Button8Click();    // Kick 3
    void Button9Click();    // Kick 4
    void ResetMission();
    // Change of the shown date: the next frame rewrites the readouts.
    void Edit6Change();

    // Mission choice.
    void ApplyMissionChoice();
    void ExampleMissionClick();      // click of an example, "ohne Raumsonde", "eigene Werte"
    void ExampleMissionMouseDown();  // press on an example or "eigene Werte"
    void RadioButton7Click();        // Daten laden (choice)
    void RadioButton7MouseDown();    // press on Daten laden (choice)
    void RadioButton8Click();        // Daten speichern (choice)
    void Edit22Change();             // the window's year typed
    void UpDown4Click();             // the window's year spinner

    // Mission panel: folds over the orbit view, unfolds under the mouse.
    void Panel8MouseMove();
    void FoldMissionPanel();  // Image1, Shape1 to Shape4 and Panel4 mouse moves
    void Panel8CanResize(int newHeight);

    // Mission file.
    void Button10Click();  // Daten laden
    void Button11Click();  // Daten speichern
    // The mission's eight inputs as the controls hold them, and put into them.
    MissionPlan CurrentPlan() const;
    void ShowPlan(const MissionPlan& plan);
    // The mission the page's address carries, if any, as "eigene Werte".
    void ApplyLinkedMission();

    // The window table: every control with its design bounds and look.
    std::vector<plat::ControlDef> Definition();

  private:
    void ConnectEvents();
    double FrameRealSeconds() const;
    plat::Pacer RunPace;
    void RunMainLoop();
    void ShowKickPauses(const KickPauses& due);
    void ShowTravelTimes();
    // A second press of the same kick (2, 3 or 4) within half a second of
    // the one that fired it is the rest of a double click, not a new kick.
    bool RepeatedKick(int kick);
    std::array<std::chrono::steady_clock::time_point, 3> kickFired{};
    void ShowKickDate(plat::DatePicker* picker);
    void ShowPauseButton(bool paused);
    void ShowClockDate(long double jd);
    void PlacePlanets(double jd);
    long double shownDay = -1;  // the day whose date the date box shows
    std::string shownDateText;
    void ClearRunReadouts();
    void ApplyStart(int day, int month, int year);
    void ShowStart();
    void MarkOrbitStale(const plat::Rect& r) { OrbitStale = OrbitStale.Union(r); }
    // Where the orbit view on the screen may differ from TrailBitmap (rings,
    // dot, new trail, repaints): a redraw copies just this part, which leaves
    // the screen as a copy of the whole picture would.
    plat::Rect OrbitStale;
    void ApplyExample(const struct ExampleMission& mission);
    // The launch window that "Startfenster" flies and its year box shows.
    const WindowMission* shownWindow = &NearestWindowMission(ShownWindowAtStart);
    void ChooseWindow(const WindowMission& window);
    // The chart of the window "Startfenster" shows, its picture without the
    // marks, and the marked start date and flight time.
    std::unique_ptr<LaunchChart> chart;
    const WindowMission* chartWindow = nullptr;
    std::unique_ptr<plat::Bitmap> chartField;
    std::vector<plat::Label*> chartTicks;
    double markJD = 0, markDays = 0;
    void DrawChart();
    void PlaceChartTicks();
    void ShowChartMarks();
    void MoveMark(double jd, double days);
};

extern TForm1* Form1;

}  // namespace tramonta
