// The window definition: every control of the main window, in creation order.
#include "platform/format.h"
#include "platform/user_files.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/window_missions.h"
#include "tramonta/view/info_text.h"
#include "tramonta/view/main_window.h"
#include "tramonta/view/window_look.h"

namespace tramonta {

namespace {

using plat::Box;
using plat::EditBorder;
using plat::Font;
using plat::Rgb;
using plat::ShapeKind;

// Backs the eight read-only result boxes on Panel1 and Panel6 as well as the darker panels. Those
// eight are exactly the boxes that ClearRunReadouts blanks, and they use White13Bold, so a lighter
// grey here would cost them their contrast. Panel5, Panel8, Panel10 and Panel11 take the same
// value, which sets them apart from the PanelGrey ones.
constexpr Rgb DarkGrey{78, 78, 78};
// Marks the mission's inputs: the start date, the four kick speeds, the three kick dates and the
// year of the launch window. Their fonts are black for that reason. Edit1 is cream although it is
// read-only, because it still counts as an input: CurrentPlan saves its text as the start date and
// ShowPlan writes a loaded date into it.
constexpr Rgb Cream{255, 255, 191};
// Used only through NoticeFont, for the text that lies on the dark grey of Panel10.
constexpr Rgb NoticePink{255, 176, 176};
using plat::Black;
using plat::White;
using plat::Yellow;

// The initialisers of every font here run in the order face, size, bold, colour. This plain one is
// for the two small buttons, Button7 and Button13, which are 17 pixels high where most buttons
// have 25; a larger or bold face needs taller boxes there.
const Font Sans11{"MS Sans Serif", 11, false, Black};
// Serves the narrower boxes: the start date has 73 pixels and each kick date 91, and the picker
// has to fit its own button into that width too. A change of size also reaches the file name in
// Edit21 and the caption of Button17.
const Font Black11Bold{"MS Sans Serif", 11, true, Black};
// The face of the typed numbers and of most buttons. Two of those buttons, Button3 and Button4,
// have the same box (14, 16, 73, 25) on Panel4. ShowPauseButton shows one and hides the other, so
// they look like a single button that changes its caption. Move or resize both together, and keep
// exactly one of them visible at the start; here that is Button3, as no run is paused yet.
const Font Black13Bold{"MS Sans Serif", 13, true, Black};
// For the "1x" and "4x" choices of the zoom window. They start at x = 240 and are 36 wide, so they
// end at 276 in a panel of 280 and leave almost no room for a wider face. ApplyMissionChoice
// checks "1x" again, so a 4x setting does not outlive a new choice of mission.
const Font White11{"MS Sans Serif", 11, false, White};
// Also given to Panel8 and Panel11 as childFont. The mission radio buttons on Panel8 name no font
// of their own, so a change here is meant for them as well as for the labels that name it. The
// labels on Panel11 each carry their font explicitly.
const Font White13{"MS Sans Serif", 13, false, White};
// For headings and for the results on dark grey. The result boxes are 73 or 89 pixels wide, and
// the run view passes the box itself to FittingNumber, with " Tage" and the shorter " T." as
// endings for a travel time. A wider face here can therefore change which text appears, not just
// how it looks.
const Font White13Bold{"MS Sans Serif", 13, true, White};
// For the title of the chart page and for the "v" that follows each delta sign. The "v" labels are
// only 9 pixels wide and 20 high, so this size and those boxes belong together.
const Font White16Bold{"MS Sans Serif", 16, true, White};
// For Label28 on Panel10. Button1Click shows that panel when Depart returns false and hides it on
// the next successful start. Panel10 covers the whole of Panel3: both begin at (704, 144), and it
// is 169 high against 161, so the later kicks are out of reach while the notice is up. The limit
// in the text comes from EscapeKickMin, so the number shown follows the constant.
const Font NoticeFont{"MS Sans Serif", 13, true, NoticePink};
// For the ticks Label16 to Label19, one for each kick. They are created hidden. Label16 appears
// once Depart has succeeded, the others when their kick is about to fire, after its number has
// been read and a repeated click ruled out. Button1Click and ResetMission hide all four, so a tick
// always belongs to the current run.
const Font CheckMark{"Wingdings 2", 24, true, Yellow};
// For the delta of the two column headings, where sign and "v" are separate labels in different
// fonts. On Panel2 the sign covers x = 238 to 246 and the "v" starts at 250; its top is 71 against
// 67. Panel3 repeats the same offsets, 4 across and 4 down, so move each pair as one.
const Font DeltaFont{"Symbol", 12, true, White};

// The tick is written as its Unicode character, not as a letter that only looks like a tick in a
// symbol font, so the text keeps its meaning if another face is substituted.
const char* const kCheck = "\u2713";
// A plain pointer, so it cannot be joined to a literal with +. Label32 therefore turns its
// right-hand side into a std::string first, and the accessible names spell the escape out inside
// their own literals.
const char* const kDelta = "\u0394";

// The same time of day for all three kick pickers at creation. ApplyExample, ShowPlan and
// ShowKickDate later pass only a date to SetDate.
const plat::TimeOfDay kPickerTime{14, 27, 0};

}  // namespace

// Each entry gives the address of the member pointer, the name, the parent's name, the box as
// left, top, width and height, and the text. An empty parent means the window itself; otherwise
// the parent must stand earlier in the list, as Panel12 does before PaintBox3. The starting values
// spell out "Beispiel 1" (30, 8, 1975, then 2461, 2200, -3080, -2750) and must agree with the
// radio button checked here. UpDown4 takes its range from the first and last window missions, so
// that table must not be empty and must run in order of year.
std::vector<plat::ControlDef> TForm1::Definition() {
    // Only the first suggestion for Edit21. Saving and loading start from whatever text the box
    // holds at the click, and put the name actually used back into it if that differs.
    const std::string missionFile = plat::UserFileName("Mission.txt");
    // clang-format off
    return {
        // Top level, bottom to top.
        {&PaintBox1, "PaintBox1", "", Box(0, 0, 700, 700), "", {.accessibleName = "Bahnansicht: Sonne, Erde, Mars und die Bahn der Raumsonde"}},
        {&Image1, "Image1", "", Box(0, 0, 700, 700), "", {.picture = ":/tramonta/orbit.bmp"}},
        {&Panel2, "Panel2", "", Box(704, 8, 313, 137), "", {.color = PanelGrey}},
        {&Panel1, "Panel1", "", Box(704, 568, 313, 145), "", {.color = PanelGrey}},
        {&Panel4, "Panel4", "", Box(704, 312, 313, 137), "", {.color = PanelGrey}},
        {&Panel3, "Panel3", "", Box(704, 144, 313, 161), "", {.color = PanelGrey}},
        {&Panel6, "Panel6", "", Box(704, 456, 313, 105), "", {.color = PanelGrey}},
        {&Edit17, "Edit17", "", Box(8, 8, 137, 22), "Beispiel 1", {.color = Black, .font = White13Bold, .readOnly = true, .border = EditBorder::None, .rightToLeft = true, .accessibleName = "Missionstitel"}},
        {&Edit18, "Edit18", "", Box(288, 384, 41, 22), "Sonne", {.color = Black, .font = White13, .readOnly = true, .border = EditBorder::None, .accessibleName = "Beschriftung Sonne"}},
        {&Edit19, "Edit19", "", Box(24, 608, 33, 17), "Erde", {.color = Black, .font = White13, .readOnly = true, .border = EditBorder::None, .accessibleName = "Beschriftung Erde"}},
        {&Edit20, "Edit20", "", Box(16, 632, 33, 17), "Mars", {.color = Black, .font = White13, .readOnly = true, .border = EditBorder::None, .accessibleName = "Beschriftung Mars"}},
        {&Panel8, "Panel8", "", Box(488, 8, 209, 681), "", {.color = DarkGrey, .childFont = White13}},
        {&Panel9, "Panel9", "", Box(0, 704, 705, 9), "", {.color = PanelGrey}},
        {&Panel5, "Panel5", "", Box(194, 235, 280, 280), "", {.color = DarkGrey}},
        {&Panel10, "Panel10", "", Box(704, 144, 313, 169), "", {.color = DarkGrey, .visible = false}},
        {&Panel7, "Panel7", "", Box(0, 0, 1017, 713), "", {.color = PanelGrey, .page = true}},
        {&Panel11, "Panel11", "", Box(0, 0, 1017, 713), "", {.color = DarkGrey, .childFont = White13, .visible = false, .page = true}},

        // Kick 1.
        {&Label7, "Label7", "Panel2", Box(28, 8, 224, 16), "Start aus Erdradedibahn (Kick 1)", {.font = White13Bold}},
        {&Label9, "Label9", "Panel2", Box(28, 28, 237, 16), "( Datum und Geschwindigkeitszuwachs )", {.font = White13}},
        {&Label5, "Label5", "Panel2", Box(281, 98, 26, 16), "m/s", {.font = White13Bold}},
        {&Label16, "Label16", "Panel2", Box(96, 96, 19, 25), kCheck, {.font = CheckMark, .visible = false}},
        {&Label24, "Label24", "Panel2", Box(238, 71, 8, 15), kDelta, {.font = DeltaFont}},
        {&Label25, "Label25", "Panel2", Box(250, 67, 9, 20), "v", {.color = PanelGrey, .font = White16Bold}},
        {&Shape4, "Shape4", "Panel2", Box(0, -8, 313, 145), "", {.pen = White}},
        {&UpDown3, "UpDown3", "Panel2", Box(121, 62, 17, 33), "", {.minimum = 0, .maximum = 32, .position = 30, .accessibleName = "Starttag"}},
        {&UpDown2, "UpDown2", "Panel2", Box(145, 62, 17, 33), "", {.minimum = 0, .maximum = 13, .position = 8, .accessibleName = "Startmonat"}},
        {&UpDown1, "UpDown1", "Panel2", Box(169, 62, 17, 33), "", {.minimum = FirstStartYear, .maximum = LastStartYear, .position = 1975, .accessibleName = "Startjahr"}},
        {&Edit1, "Edit1", "Panel2", Box(120, 97, 73, 19), "", {.color = Cream, .font = Black11Bold, .readOnly = true, .border = EditBorder::Flat, .accessibleName = "Startdatum"}},
        {&Edit7, "Edit7", "Panel2", Box(224, 95, 53, 24), "2461", {.color = Cream, .font = Black13Bold, .numeric = true, .accessibleName = "Kick 1, \u0394v (m/s)"}},
        {&Button1, "Button1", "Panel2", Box(16, 65, 73, 50), "Start  (Kick 1)", {.font = Black13Bold, .wordWrap = true}},

        // Readouts.
        {&Label3, "Label3", "Panel1", Box(20, 17, 45, 16), "Datum", {.font = White13Bold}},
        {&Label2, "Label2", "Panel1", Box(15, 49, 153, 16), "Geschwindigkeit (m/s)", {.font = White13Bold}},
        {&Label1, "Label1", "Panel1", Box(15, 82, 177, 16), "Entfernung zum Mars (km)", {.font = White13Bold}},
        {&Label15, "Label15", "Panel1", Box(15, 115, 169, 16), "Entfernung zur Erde (km)", {.font = White13Bold}},
        {&Edit6, "Edit6", "Panel1", Box(208, 13, 89, 22), "", {.color = DarkGrey, .font = White13Bold, .readOnly = true, .border = EditBorder::Flat, .labelledBy = {"Label3"}}},
        {&Edit4, "Edit4", "Panel1", Box(208, 45, 89, 22), "", {.color = DarkGrey, .font = White13Bold, .readOnly = true, .border = EditBorder::Flat, .labelledBy = {"Label2"}}},
        {&Edit5, "Edit5", "Panel1", Box(208, 78, 89, 22), "", {.color = DarkGrey, .font = White13Bold, .readOnly = true, .border = EditBorder::Flat, .labelledBy = {"Label1"}}},
        {&Edit15, "Edit15", "Panel1", Box(208, 111, 89, 22), "", {.color = DarkGrey, .font = White13Bold, .readOnly = true, .border = EditBorder::Flat, .labelledBy = {"Label15"}}},

        // Run controls and view options.
        {&Label6, "Label6", "Panel4", Box(128, 89, 165, 16), "Simulationsgeschwindigkeit", {.font = White13}},
        {&CheckBox1, "CheckBox1", "Panel4", Box(216, 56, 89, 17), "mit Spur", {.font = White13Bold, .checked = true}},
        {&ScrollBar1, "ScrollBar1", "Panel4", Box(128, 108, 169, 12), "", {.minimum = 0, .maximum = SpeedBarMaximum, .position = SpeedBarMaximum, .smallStep = 5, .largeStep = 50, .labelledBy = {"Label6"}}},
        {&Button2, "Button2", "Panel4", Box(14, 96, 73, 25), "Ende", {.font = Black13Bold}},
        {&Button4, "Button4", "Panel4", Box(14, 16, 73, 25), "Weiter", {.font = Black13Bold, .visible = false}},
        {&Button3, "Button3", "Panel4", Box(14, 16, 73, 25), "Pause", {.font = Black13Bold}},
        {&Button7, "Button7", "Panel4", Box(128, 56, 81, 17), "Spur Löschen", {.font = Sans11}},
        {&Button12, "Button12", "Panel4", Box(16, 56, 73, 25), "Info", {.font = Black13Bold}},
        {&CheckBox2, "CheckBox2", "Panel4", Box(128, 16, 129, 17), "Planetenzoom", {.font = White13Bold}},

        // Kicks 2 to 4: three white frames divide the box into one row per kick.
        {&Shape2, "Shape2", "Panel3", Box(0, 112, 313, 49), "", {.pen = White}},
        {&Shape1, "Shape1", "Panel3", Box(0, 64, 313, 49), "", {.pen = White}},
        {&Shape3, "Shape3", "Panel3", Box(0, 0, 313, 65), "", {.pen = White}},
        {&Label4, "Label4", "Panel3", Box(281, 32, 26, 16), "m/s", {.font = White13Bold}},
        {&Label12, "Label12", "Panel3", Box(281, 80, 26, 16), "m/s", {.font = White13Bold}},
        {&Label13, "Label13", "Panel3", Box(281, 128, 26, 16), "m/s", {.font = White13Bold}},
        {&Label8, "Label8", "Panel3", Box(124, 6, 45, 16), "Datum", {.font = White13Bold}},
        {&Label10, "Label10", "Panel3", Box(250, 1, 9, 20), "v", {.color = PanelGrey, .font = White16Bold}},
        {&Label11, "Label11", "Panel3", Box(238, 5, 8, 15), kDelta, {.font = DeltaFont}},
        {&Label17, "Label17", "Panel3", Box(96, 32, 19, 25), kCheck, {.font = CheckMark, .visible = false}},
        {&Label18, "Label18", "Panel3", Box(96, 80, 19, 25), kCheck, {.font = CheckMark, .visible = false}},
        {&Label19, "Label19", "Panel3", Box(96, 128, 19, 25), kCheck, {.font = CheckMark, .visible = false}},
        {&Edit8, "Edit8", "Panel3", Box(224, 28, 53, 24), "2200", {.color = Cream, .font = Black13Bold, .numeric = true, .accessibleName = "Kick 2, \u0394v (m/s)"}},
        {&Button5, "Button5", "Panel3", Box(16, 28, 73, 25), "Kick 2", {.font = Black13Bold}},
        {&Edit9, "Edit9", "Panel3", Box(224, 76, 53, 24), "-3080", {.color = Cream, .font = Black13Bold, .numeric = true, .accessibleName = "Kick 3, \u0394v (m/s)"}},
        {&Edit10, "Edit10", "Panel3", Box(224, 124, 53, 24), "-2750", {.color = Cream, .font = Black13Bold, .numeric = true, .accessibleName = "Kick 4, \u0394v (m/s)"}},
        {&Button8, "Button8", "Panel3", Box(16, 76, 73, 25), "Kick 3", {.font = Black13Bold}},
        {&Button9, "Button9", "Panel3", Box(16, 124, 73, 25), "Kick 4", {.font = Black13Bold}},
        {&DateTimePicker2, "DateTimePicker2", "Panel3", Box(120, 30, 91, 21), "", {.color = Cream, .font = Black11Bold, .date = plat::Date{1976, 6, 27}, .time = kPickerTime, .accessibleName = "Kick 2, Datum"}},
        {&DatetimePicker3, "DatetimePicker3", "Panel3", Box(120, 78, 91, 21), "", {.color = Cream, .font = Black11Bold, .date = plat::Date{1977, 7, 25}, .time = kPickerTime, .accessibleName = "Kick 3, Datum"}},
        {&DateTimePicker4, "DateTimePicker4", "Panel3", Box(120, 126, 91, 21), "", {.color = Cream, .font = Black11Bold, .date = plat::Date{1978, 5, 3}, .time = kPickerTime, .accessibleName = "Kick 4, Datum"}},

        // Travel times.
        {&Label14, "Label14", "Panel6", Box(204, 12, 83, 16), "Reisezeiten", {.font = White13Bold}},
        {&Label20, "Label20", "Panel6", Box(12, 12, 57, 16), "zum Mars", {.font = White13}},
        {&Label21, "Label21", "Panel6", Box(12, 44, 63, 16), "beim Mars", {.font = White13}},
        {&Label22, "Label22", "Panel6", Box(12, 76, 49, 16), "zur Erde", {.font = White13}},
        {&Label23, "Label23", "Panel6", Box(204, 52, 45, 16), "gesamt", {.font = White13}},
        {&Edit3, "Edit3", "Panel6", Box(88, 9, 73, 22), "", {.color = DarkGrey, .font = White13Bold, .readOnly = true, .border = EditBorder::Flat, .labelledBy = {"Label14", "Label20"}}},
        {&Edit13, "Edit13", "Panel6", Box(88, 41, 73, 22), "", {.color = DarkGrey, .font = White13Bold, .readOnly = true, .border = EditBorder::Flat, .labelledBy = {"Label14", "Label21"}}},
        {&Edit14, "Edit14", "Panel6", Box(88, 73, 73, 22), "", {.color = DarkGrey, .font = White13Bold, .readOnly = true, .border = EditBorder::Flat, .labelledBy = {"Label14", "Label22"}}},
        {&Edit16, "Edit16", "Panel6", Box(200, 73, 73, 22), "", {.color = DarkGrey, .font = White13Bold, .readOnly = true, .border = EditBorder::Flat, .labelledBy = {"Label14", "Label23"}}},

        // Mission panel: all fourteen radio buttons form one group; the launch-window
        // choice and its year come before the file controls in the tab order.
        {&Label26, "Label26", "Panel8", Box(36, 7, 110, 16), "Mars-Missionen", {.font = White13Bold}},
        {&Label27, "Label27", "Panel8", Box(16, 536, 38, 16), "Datei", {.font = White13Bold}},
        {&Image3, "Image3", "Panel8", Box(160, 8, 8, 14), "", {.picture = ":/tramonta/arrow.bmp"}},
        {&RadioButton1, "RadioButton1", "Panel8", Box(16, 48, 129, 17), "Beispiel 1  (1975)", {.checked = true}},
        {&RadioButton2, "RadioButton2", "Panel8", Box(16, 80, 129, 17), "Beispiel 2  (2003)"},
        {&RadioButton3, "RadioButton3", "Panel8", Box(16, 112, 185, 17), "Beispiel 3  (2009 - short stay)"},
        {&RadioButton4, "RadioButton4", "Panel8", Box(16, 176, 185, 17), "Beispiel 5  (2018 -  long stay)"},
        {&RadioButton5, "RadioButton5", "Panel8", Box(16, 408, 137, 17), "ohne Raumsonde"},
        {&RadioButton6, "RadioButton6", "Panel8", Box(16, 440, 129, 17), "eigene Werte"},
        {&RadioButton7, "RadioButton7", "Panel8", Box(16, 472, 113, 17), "Daten laden"},
        {&RadioButton8, "RadioButton8", "Panel8", Box(16, 496, 129, 17), "Daten speichern"},
        {&RadioButton16, "RadioButton16", "Panel8", Box(16, 336, 97, 17), "Startfenster"},
        {&Edit22, "Edit22", "Panel8", Box(120, 334, 45, 22), std::to_string(ShownWindowAtStart), {.color = Cream, .font = Black13Bold, .numeric = true, .accessibleName = "Jahr des Startfensters"}},
        {&UpDown4, "UpDown4", "Panel8", Box(165, 328, 17, 33), "", {.minimum = WindowMissions().front().year, .maximum = WindowMissions().back().year, .position = ShownWindowAtStart, .accessibleName = "Startfenster vor oder zurück"}},
        {&Button17, "Button17", "Panel8", Box(16, 376, 140, 22), "Startfenster-Diagramm", {.font = Black11Bold}},
        {&Edit21, "Edit21", "Panel8", Box(16, 555, 177, 21), missionFile, {.font = Black11Bold, .labelledBy = {"Label27"}}},
        {&Button10, "Button10", "Panel8", Box(16, 600, 177, 25), "Daten laden", {.font = Black13Bold}},
        {&Button11, "Button11", "Panel8", Box(16, 632, 177, 25), "Daten speichern", {.font = White13Bold}},
        {&RadioButton9, "RadioButton9", "Panel8", Box(16, 272, 121, 17), "Beispiel 8  (2031)"},
        {&RadioButton10, "RadioButton10", "Panel8", Box(16, 144, 121, 17), "Beispiel 4  (2016)"},
        {&RadioButton11, "RadioButton11", "Panel8", Box(16, 208, 121, 17), "Beispiel 6  (2020)"},
        {&RadioButton12, "RadioButton12", "Panel8", Box(16, 240, 137, 17), "Beispiel 7  (2022)"},
        {&RadioButton13, "RadioButton13", "Panel8", Box(16, 304, 121, 17), "Beispiel 9  (2033)"},

        // Zoom window, bottom to top; its two radio buttons form a group of their own.
        {&Image4, "Image4", "Panel5", Box(0, 0, 280, 280), "", {.picture = ":/tramonta/earth_frame.bmp"}},
        {&PaintBox2, "PaintBox2", "Panel5", Box(0, 25, 280, 255), "", {.accessibleName = "Planetenzoom: die Raumsonde nahe dem Planeten"}},
        {&Image5, "Image5", "Panel5", Box(0, 0, 280, 280), "", {.picture = ":/tramonta/mars_frame.bmp"}},
        {&Image6, "Image6", "Panel5", Box(149, 146, 42, 17), "", {.picture = ":/tramonta/scale_label.bmp"}},
        {&Button13, "Button13", "Panel5", Box(216, 4, 54, 17), "Löschen", {.font = Sans11}},
        {&RadioButton14, "RadioButton14", "Panel5", Box(240, 240, 36, 17), "1x", {.font = White11, .checked = true}},
        {&RadioButton15, "RadioButton15", "Panel5", Box(240, 256, 36, 17), "4x", {.font = White11}},

        // Escape-speed notice.
        {&Label28, "Label28", "Panel10", Box(12, 16, 253, 48), "Um die Fluchtgeschwindigkeit zu erreichen, muss dv gößer als " + plat::FloatToStrF(EscapeKickMin, 15, 1) + " m/s sein.", {.font = NoticeFont, .wordWrap = true}},

        // Information screen.
        {&Image2, "Image2", "Panel7", Box(72, 36, 880, 622), "", {.picture = ":/tramonta/info.jpg", .readText = InfoPageText()}},
        {&Button16, "Button16", "Panel7", Box(440, 676, 153, 25), "Simulation", {.font = Black13Bold}},

        // Launch-window chart page: the field in a panel that takes the arrow
        // keys and Return, the colour bar, titles, and what the marker shows.
        {&Label29, "Label29", "Panel11", Box(100, 14, 700, 20), "", {.font = White16Bold}},
        {&Label30, "Label30", "Panel11", Box(20, 48, 100, 16), "Flugzeit (Tage)", {.font = White13Bold}},
        {&Label31, "Label31", "Panel11", Box(380, 580, 76, 16), "Startdatum", {.font = White13Bold}},
        {&Label32, "Label32", "Panel11", Box(760, 48, 111, 16), kDelta + std::string("v gesamt (m/s)"), {.font = White13Bold}},
        {&Panel12, "Panel12", "Panel11", Box(100, 72, 640, 480), "", {.accessibleName = "Startfenster-Diagramm: Startdatum nach rechts, Flugzeit nach oben; Pfeiltasten bewegen die Markierung, Eingabe übernimmt sie"}},
        {&PaintBox3, "PaintBox3", "Panel12", Box(0, 0, 640, 480), "", {.accessibleName = "Geschwindigkeitsänderung je Startdatum und Flugzeit"}},
        {&PaintBox4, "PaintBox4", "Panel11", Box(770, 72, 24, 480), "", {}},
        {&Label33, "Label33", "Panel11", Box(860, 72, 140, 300), "Jeder Punkt: ein Flug auf einer Ellipse um die Sonne vom Ort der Erde am Starttag zum Ort des Mars nach der Flugzeit. Die Farbe zeigt Kick 1 aus der 500-km-Bahn und die Geschwindigkeit, die beim Mars abzubauen ist. Hell ist günstig. Linien alle 500 m/s; schraffiert: teurer oder keine Bahn.", {.font = White13, .wordWrap = true}},
        {&Label34, "Label34", "Panel11", Box(100, 604, 820, 16), "", {.font = White13}},
        {&Label35, "Label35", "Panel11", Box(100, 628, 820, 16), "", {.font = White13Bold}},
        {&Button18, "Button18", "Panel11", Box(100, 668, 280, 25), "In \u201eeigene Werte\u201c übernehmen", {.font = Black13Bold}},
        {&Button19, "Button19", "Panel11", Box(760, 668, 180, 25), "Zurück zur Simulation", {.font = Black13Bold}},
    };
    // clang-format on
}

}  // namespace tramonta
