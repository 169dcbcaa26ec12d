// What the eye and a screen reader get from the throw window, over all
// controls: caption contrast, fit, accessible names and the tab order.
#include "../readability.h"

#include <QAccessible>
#include <QTest>
#include <cmath>

#include "window_fixture.h"

namespace {

using Readability = RadediWindowTest;

TEST_F(Readability, EveryPushButtonCaptionReadsAndDisabledLooksWeaker) {
    EXPECT_EQ(readability::UnreadableButtons(*form), std::vector<std::string>{});
}

TEST_F(Readability, EveryFocusShows) {
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    EXPECT_EQ(readability::UnseenFocus(*form), std::vector<std::string>{});
}

TEST_F(Readability, EveryCaptionFitsItsControl) {
    for (plat::Control* c : readability::AllControls(*form)) {
        EXPECT_EQ(readability::Misfit(c), "") << c->Name();
    }
}

// Throws fast enough for seven-digit speeds and far-away distances: every
// readout fits and reads as its value to the digits it shows. The readouts
// are written every 200 steps (40 s), and the throw is stopped after at
// least 2000 s, so the value may have moved on by up to 2 % since.
TEST_F(Readability, ReadoutsFitWithTheirLongestValues) {
    for (const char* speed : {"999999", "5000000", "123456789"}) {
        Throw(speed, 2000.0L);
        struct Case {
            plat::Edit* box;
            long double value;
        };
        for (const Case& c :
             {Case{form->Edit2, form->Throw.Speed * 3.6L}, Case{form->Edit5, form->Throw.Speed},
              Case{form->Edit3, form->Throw.Distance / 1000.0L}}) {
            EXPECT_TRUE(c.box->Fits(c.box->Text())) << c.box->Name() << ": " << c.box->Text();
            EXPECT_EQ(readability::ReadsAs(c.box->Text(), c.value, 0.05), 0)
                << c.box->Name() << ": " << c.box->Text() << " at " << speed;
        }
    }
}

TEST_F(Readability, EveryVisibleControlHasAnAccessibleName) {
    Throw("20000", 10000.0L);  // lands: the range label has its text
    for (plat::Control* c : readability::AllControls(*form)) {
        const bool named = dynamic_cast<plat::Label*>(c) || dynamic_cast<plat::GroupBox*>(c) ||
                           dynamic_cast<plat::PaintBox*>(c) ||
                           (dynamic_cast<plat::WinControl*>(c) && !dynamic_cast<plat::Panel*>(c));
        bool shown = c->Visible();
        for (plat::Control* p = c->Parent(); p; p = p->Parent()) shown = shown && p->Visible();
        const auto* label = dynamic_cast<plat::Label*>(c);
        if (!named || !shown || (label && label->Caption().empty())) continue;
        EXPECT_NE(readability::AccessibleName(c), "") << c->Name();
    }
    struct Case {
        plat::WinControl* control;
        const char* name;
    };
    for (const Case& c :
         {Case{form->Edit1, "Startgeschwindigkeit km/h"}, Case{form->ScrollBar2, "Starthöhe"},
          Case{form->Edit5, "Geschwindigkeit m/s"}, Case{form->Button6, "zurück zur Simulation"}}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.control->Widget())
                      ->text(QAccessible::Name)
                      .toStdString(),
                  c.name);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->ScrollBar2->Widget())
                  ->text(QAccessible::Value)
                  .toStdString(),
              "400");
}

// The information page is read as text beside its picture: the title, the
// column's headings and paragraphs, the drawing's caption, the constants.
TEST_F(Readability, TheInformationPageReadsAsText) {
    const auto read = readability::ReadDocuments(form->Image2);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].rfind("Vom waagerechten Wurf zur Umlaufbahn\n# Vom waagerechten Wurf zur "
                            "Umlaufbahn\n# Der waagerechte Wurf\nEin waagerecht geworfener "
                            "Stein behält",
                            0),
              0u)
        << read[0];
    for (const char* part : {"\nEin Stein wird vom Gipfel", "\nErdradius\nR = 6378 km\n"})
        EXPECT_NE(read[0].find(part), std::string::npos) << part << " in " << read[0];
}

// A choice of radio buttons is one tab stop, its checked button.
TEST_F(Readability, TabOrderFollowsTheRows) {
    const std::vector<std::string> expected = {
        "Edit1",      "ScrollBar2", "Edit4",   "Button4",      "Button3",
        "Button1",    "Button2",    "Button5", "RadioButton1", "RadioButton3",
        "ScrollBar1", "Edit2",      "Edit5",   "Edit3",        "Button6"};
    EXPECT_EQ(readability::TabOrder(*form), expected);
}

}  // namespace
