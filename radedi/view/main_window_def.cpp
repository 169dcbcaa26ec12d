// The window definition: every control with its parent, place, text and
// look, in creation order (the windowed controls take the tab order in this
// order).
#include <string>

#include "radedi/view/info_text.h"
#include "radedi/view/main_window.h"

// g++ 12 warns about every member a designated initializer leaves out; the
// rows name only what differs from a control's defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace radedi {

namespace {

using plat::Box;
using plat::Font;
using plat::Rgb;

using plat::Black;
using plat::White;
// Serves as both pen and brush of Shape1, so that circle shows no separate outline.
constexpr Rgb kGrey{128, 128, 128};
// Background of the group boxes, the panels inside them and the information page. It is darker
// than the form's own 93, 93, 93, which sets the boxes off from the window.
constexpr Rgb kDark{64, 64, 64};
// Pale yellow that reaches the controls through the group font alone, so changing it recolours the
// group box captions and whatever inherits from them.
constexpr Rgb kCaption{255, 255, 159};

// Fixes the typeface for the fonts in this table. The form's default child font is set separately
// in the constructor, so a change of typeface has to be made in both places.
Font F(int height, bool bold, Rgb color) {
    return Font{"MS Sans Serif", height, bold, color};
}

}  // namespace

// Each slot holds the address of a member of this object, so the rows may only be used while this
// form exists. A container's row stands before the rows that name it as parent, and the Look
// fields must keep their declared order or the initializers do not compile. Some start values pair
// with FormCreate: Image1 is 360 wide like EarthSize, and Edit4 is empty here because FormCreate
// writes ScrollBar2's 400 into it. Button3 and Button4 share one place, so only one of them should
// be visible at a time; at the start that is the disabled Button3.
std::vector<plat::ControlDef> TForm1::WindowDefinition() {
    // For the fixed captions and units beside the inputs, the speed bar and the readouts. Setting
    // it in each row keeps them white where they would otherwise inherit the yellow group font.
    const Font label = F(13, true, White);
    // The lighter weight marks text outside the input and readout captions: Label2, the two trail
    // choices and the picture credit.
    const Font plain = F(13, false, White);
    // A control with a caption inside a group box needs its own font, or a panel with a childFont
    // between them, to avoid the yellow. Label11 is the second case: its row has no Look, and its
    // white comes from the childFont of Panel3.
    const Font group = F(13, true, kCaption);  // caption, and inherited by the children
    // Same values as label, but held apart, so the five buttons of GroupBox2 can change without
    // touching the captions. Button6 on the information page does not use it and has black text.
    const Font button = F(13, true, White);
    // Black, for the three read-only edits that show speed and distance. The rows leave their
    // alignment alone; FormCreate sets those same three to the right after the window is built.
    const Font readout = F(13, true, Black);
    // Button6's caption wraps to "zurück" above "zur Simulation".
    const std::string back =
        std::string(10, ' ') + "zurück" + std::string(13, ' ') + "zur Simulation";

    // clang-format off

    return {
        {&Label2, "Label2", "", Box(688, 80, 0, 0), "", {.font = plain}},
        {&Panel1, "Panel1", "", Box(8, 8, 640, 680), "", {.color = Black}},
        {&PaintBox1, "PaintBox1", "Panel1", Box(0, 0, 640, 680), "", {.accessibleName = "Erdansicht: die Erde und die Bahn des Wurfs"}},
        {&Image1, "Image1", "Panel1", Box(140, 60, 360, 360), "", {.picture = ":/radedi/earth.png", .stretch = true}},
        {&Label1, "Label1", "Panel1", Box(15, 12, 0, 0), "", {.font = F(16, true, White)}},
        {&Shape1, "Shape1", "Panel1", Box(316, 45, 8, 8), "", {.shape = plat::ShapeKind::Circle, .pen = kGrey, .brush = kGrey}},

        {&GroupBox1, "GroupBox1", "", Box(656, 8, 329, 169), "Eingabe", {.color = kDark, .font = group}},
        {&Label3, "Label3", "GroupBox1", Box(16, 48, 0, 0), "Startgeschwindigkeit", {.font = label}},
        {&Edit1, "Edit1", "GroupBox1", Box(200, 40, 65, 28), "20000", {.font = F(16, true, Black), .numeric = true, .labelledBy = {"Label3", "Label7"}}},
        {&Label7, "Label7", "GroupBox1", Box(272, 48, 0, 0), "km/h", {.font = label}},
        {&Label4, "Label4", "GroupBox1", Box(16, 96, 0, 0), "Starthöhe", {.font = label}},
        {&ScrollBar2, "ScrollBar2", "GroupBox1", Box(16, 120, 169, 12), "", {.minimum = LowestStartHeight, .maximum = HighestStartHeight, .position = 400, .smallStep = 1, .largeStep = 1, .labelledBy = {"Label4"}}},
        {&Edit4, "Edit4", "GroupBox1", Box(200, 108, 65, 26), "", {.font = F(16, false, Black), .numeric = true, .border = plat::EditBorder::Flat, .labelledBy = {"Label4", "Label8"}}},
        {&Label8, "Label8", "GroupBox1", Box(272, 120, 0, 0), "km", {.font = label}},

        {&GroupBox2, "GroupBox2", "", Box(656, 184, 329, 321), "Steuerung", {.color = kDark, .font = group}},
        {&Button4, "Button4", "GroupBox2", Box(182, 40, 115, 25), "Weiter", {.font = button, .visible = false}},
        {&Button3, "Button3", "GroupBox2", Box(182, 40, 115, 25), "Pause", {.font = button, .enabled = false}},
        {&Button1, "Button1", "GroupBox2", Box(38, 40, 115, 25), "Start", {.font = button}},
        {&Button2, "Button2", "GroupBox2", Box(182, 80, 115, 25), "Ende", {.font = button}},
        {&Button5, "Button5", "GroupBox2", Box(40, 80, 113, 25), "Info", {.font = button}},
        {&Panel2, "Panel2", "GroupBox2", Box(40, 264, 257, 33), "", {.color = kDark}},
        {&RadioButton2, "RadioButton2", "Panel2", Box(16, 8, 89, 17), "ohne Spur", {.font = plain}},
        {&RadioButton1, "RadioButton1", "Panel2", Box(128, 8, 73, 17), "mit Spur", {.font = plain, .checked = true}},
        {&Panel3, "Panel3", "GroupBox2", Box(40, 208, 257, 41), "", {.color = kDark, .childFont = F(13, true, White)}},
        {&Label11, "Label11", "Panel3", Box(16, 12, 0, 0), "Zoom"},
        {&RadioButton7, "RadioButton7", "Panel3", Box(80, 12, 17, 17), "", {.accessibleName = "Zoom 1"}},
        {&RadioButton6, "RadioButton6", "Panel3", Box(112, 12, 17, 17), "", {.accessibleName = "Zoom 2"}},
        {&RadioButton5, "RadioButton5", "Panel3", Box(144, 12, 17, 17), "", {.accessibleName = "Zoom 3"}},
        {&RadioButton4, "RadioButton4", "Panel3", Box(176, 12, 17, 17), "", {.accessibleName = "Zoom 4"}},
        {&RadioButton3, "RadioButton3", "Panel3", Box(208, 12, 17, 17), "", {.checked = true, .accessibleName = "Zoom 5"}},
        {&Panel4, "Panel4", "GroupBox2", Box(40, 136, 257, 57), "", {.color = kDark}},
        {&Label12, "Label12", "Panel4", Box(16, 8, 0, 0), "Simulationsgeschwindigkeit", {.font = label}},
        {&ScrollBar1, "ScrollBar1", "Panel4", Box(16, 29, 225, 12), "", {.minimum = 50, .maximum = SpeedBarMaximum, .position = 80, .smallStep = 1, .largeStep = 1, .labelledBy = {"Label12"}}},

        {&GroupBox3, "GroupBox3", "", Box(656, 512, 329, 177), "Ausgabe", {.color = kDark, .font = group}},
        {&Panel5, "Panel5", "GroupBox3", Box(40, 32, 257, 57), "", {.color = kDark}},
        {&Label5, "Label5", "Panel5", Box(8, 4, 0, 0), "Geschwindigkeit", {.font = label}},
        {&Edit2, "Edit2", "Panel5", Box(16, 27, 49, 22), "", {.color = White, .font = readout, .readOnly = true, .border = plat::EditBorder::Flat, .labelledBy = {"Label5", "Label9"}}},
        {&Label9, "Label9", "Panel5", Box(72, 33, 0, 0), "km/h", {.font = label}},
        {&Edit5, "Edit5", "Panel5", Box(144, 27, 49, 22), "", {.font = readout, .readOnly = true, .border = plat::EditBorder::Flat, .labelledBy = {"Label5", "Label13"}}},
        {&Label13, "Label13", "Panel5", Box(200, 33, 0, 0), "m/s", {.font = label}},
        {&Panel6, "Panel6", "GroupBox3", Box(40, 104, 257, 57), "", {.color = kDark}},
        {&Label6, "Label6", "Panel6", Box(18, 4, 0, 0), "Entfernung zum Erdmittelpunkt", {.font = label}},
        {&Edit3, "Edit3", "Panel6", Box(16, 27, 65, 22), "", {.color = White, .font = readout, .readOnly = true, .border = plat::EditBorder::Flat, .labelledBy = {"Label6", "Label10"}}},
        {&Label10, "Label10", "Panel6", Box(88, 33, 0, 0), "km", {.font = label}},

        {&Panel7, "Panel7", "", Box(8, 8, 977, 681), "", {.color = kDark, .visible = false, .page = true}},
        {&Image2, "Image2", "Panel7", Box(18, 18, 752, 641), "", {.picture = ":/radedi/info.jpg", .readText = InfoPageText()}},
        {&Button6, "Button6", "Panel7", Box(804, 296, 137, 49), back, {.font = F(13, true, Black)}},
        {&Label15, "Label15", "Panel7", Box(804, 633, 0, 0), "Erdbild: NASA Visible Earth", {.font = plain}},
    };
    // clang-format on
}

}  // namespace radedi
