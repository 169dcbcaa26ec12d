// What the eye and a screen reader get from the window, over all controls:
// caption contrast, fit of captions, labels and readouts, accessible names,
// and the tab order.
#include "../readability.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "main_window_fixture.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/model/window_missions.h"

using namespace tramonta;

namespace {

using Readability = MainWindowTest;

// Both tests of looks and focus compare a list of offenders with an empty one, so a failure prints
// every control at fault at once, not just the first.
TEST_F(Readability, EveryPushButtonCaptionReadsAndDisabledLooksWeaker) {
    form->Button16->Click();
    EXPECT_EQ(readability::UnreadableButtons(*form), std::vector<std::string>{});
}

TEST_F(Readability, EveryFocusShows) {
    form->Button16->Click();
    // Qt gives keyboard focus only to a widget in the active window, so the window must be active
    // before focus marks can be looked for; the ASSERT stops here if the desktop never activates
    // it.
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    EXPECT_EQ(readability::UnseenFocus(*form), std::vector<std::string>{});
}

// The substitute fonts set each label's design text at its design width.
TEST_F(Readability, LabelsComeOutAtTheirDesignWidths) {
    std::vector<double> deviations;
    std::string worst;
    for (const plat::ControlDef& row : form->Definition()) {
        // Finds the built control by its definition row's name. The result is null when no control
        // has that name or when it is not a label, and such rows are skipped below.
        auto* label = dynamic_cast<plat::Label*>([&]() -> plat::Control* {
            for (plat::Control* c : readability::AllControls(*form))
                if (c->Name() == row.name) return c;
            return nullptr;
        }());
        // A row without text has no text width to compare, and a wrapped label's width does not
        // follow from the length of its text.
        if (!label || row.text.empty() || row.look.wordWrap) continue;
        // The deviation is relative to the design width and has no sign: 97 or 103 pixels for a
        // design width of 100 both give 0.03.
        const double d = std::abs(label->Width() - row.bounds.Width()) / double(row.bounds.Width());
        // Runs before d is added, so the maximum is that of the earlier labels; the empty() test
        // keeps the first label from dereferencing end().
        if (deviations.empty() || d > *std::max_element(deviations.begin(), deviations.end()))
            worst = row.name + std::string(" ") + std::to_string(label->Width()) + " for " +
                    std::to_string(row.bounds.Width());
        deviations.push_back(d);
    }
    // Sorting puts the median in the middle and the largest deviation at the back; the size check
    // after it also guards both accesses against an empty list.
    std::sort(deviations.begin(), deviations.end());
    ASSERT_GT(deviations.size(), 20u);
    EXPECT_LT(deviations[deviations.size() / 2], 0.03);
    EXPECT_LT(deviations.back(), 0.10) << worst;
    std::cout << "label width deviation: median " << deviations[deviations.size() / 2] * 100
              << " %, worst " << deviations.back() * 100 << " % (" << worst << ")\n";
}

TEST_F(Readability, EveryCaptionFitsItsControl) {
    form->Button16->Click();
    // A Kick 1 speed is entered before the start so that the notice is on screen and its caption
    // is measured with the others.
    form->Edit7->SetText("2461");
    form->Button1->Click();  // the notice shows
    for (plat::Control* c : readability::AllControls(*form)) {
        EXPECT_EQ(readability::Misfit(c), "") << c->Name();
    }
}

// The longest values a run can write: a probe flung far and fast, and the
// longest trip to Mars, from the first day the spinners reach to the last
// the run flies, with the other kicks at once after it.
TEST_F(Readability, ReadoutsFitWithTheirLongestValues) {
    form->Button16->Click();
    form->Edit7->SetText("3720");
    // Julian days begin at noon, so the .5 is midnight, the start of a calendar day. The extreme
    // clock, position and speed are then written straight into the mission instead of being flown,
    // and a single frame carries them to the readouts.
    form->Mission.StartJD = 2433282.5;
    StartRun(form->Mission);
    form->Mission.SimJD = RunEndJD - 1;
    form->Mission.ProbeX = 1.23456789012e15L;
    form->Mission.ProbeVX = 1.23456789012e11L;
    form->Mission.ReadoutDue = 1;
    IntegrateProbeFrame(form->Mission);
    form->ShowProbeFrame();
    // The three kicks follow with no frame between them, so the clock stands still: the spans
    // between kicks are 0 days, while Edit3 and Edit16 both show the full trip.
    form->Button5->Click();
    form->Button8->Click();
    form->Button9->Click();
    struct Case {
        plat::Edit* box;
        long double value;
    };
    // Taken from the clock as it stands after the frame, and rounded to whole days as the readouts
    // are expected to show them.
    const long double days = std::nearbyint(form->Mission.SimJD - form->Mission.StartJD);
    // Distances are in metres, and dividing by 1e9 gives million km: 1.23456789012e15 m becomes
    // about 1,234,568.
    for (const Case c : {Case{form->Edit4, form->Mission.ProbeVX},
                         Case{form->Edit5, ProbeDistance(form->Mission, Mars) / 1e9L},
                         Case{form->Edit15, ProbeDistance(form->Mission, Earth) / 1e9L},
                         Case{form->Edit3, days}, Case{form->Edit16, days}}) {
        const std::string text = c.box->Text();
        EXPECT_TRUE(c.box->Fits(text)) << c.box->Name() << ": " << text;
        // Fitting is not enough, since a shortened or garbled text could fit too; the text must
        // also read back as the value it stands for.
        EXPECT_EQ(readability::ReadsAs(text, c.value), 0) << c.box->Name() << ": " << text;
    }
    EXPECT_EQ(form->Edit13->Text(), "0 Tage");
    EXPECT_EQ(form->Edit14->Text(), "0 Tage");
}

TEST_F(Readability, EveryVisibleControlHasAnAccessibleName) {
    form->Button16->Click();
    form->Edit7->SetText("2461");
    form->Button1->Click();
    for (plat::Control* c : readability::AllControls(*form)) {
        // Plain panels are exempt, as they only hold other controls; labels, group boxes, paint
        // boxes and the remaining window controls need a name.
        const bool named = dynamic_cast<plat::Label*>(c) || dynamic_cast<plat::GroupBox*>(c) ||
                           dynamic_cast<plat::PaintBox*>(c) ||
                           (dynamic_cast<plat::WinControl*>(c) && !dynamic_cast<plat::Panel*>(c));
        bool shown = c->Visible();
        // A control can be visible itself yet sit in a hidden parent, so the whole chain up to the
        // form must be visible for it to count as shown.
        for (plat::Control* p = c->Parent(); p; p = p->Parent()) shown = shown && p->Visible();
        if (!named || !shown) continue;
        EXPECT_NE(readability::AccessibleName(c), "") << c->Name();
    }
    struct Case {
        plat::WinControl* control;
        const char* name;
        QString value;
    };
    for (const Case& c :
         {Case{form->Edit4, "Geschwindigkeit (m/s)", ""},
          Case{form->ScrollBar1, "Simulationsgeschwindigkeit", "1000"},
          Case{form->Edit7, "Kick 1, \u0394v (m/s)", "2461"},
          Case{form->Button1, "Start (Kick 1)", ""}, Case{form->UpDown1, "Startjahr", "1975"}}) {
        // Asks Qt's accessibility layer, the source a screen reader uses, instead of the controls'
        // own properties. An empty value in the table means that only the name is checked.
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c.control->Widget());
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), c.name);
        if (!c.value.isEmpty()) {
            EXPECT_EQ(i->text(QAccessible::Value), c.value) << c.name;
        }
    }
    // The notice is read as static text while it shows.
    EXPECT_EQ(readability::AccessibleName(form->Label28), form->Label28->Caption());
    // Once the notice is hidden its name must be empty too, or a screen reader could still come
    // upon text that is no longer on the screen.
    form->Panel10->Hide();
    form->Label28->Hide();
    EXPECT_EQ(readability::AccessibleName(form->Label28), "");
}

// The information page is read as text beside its picture: the heading,
// then each column's headings and paragraphs, whole words where the picture
// hyphenates.
TEST_F(Readability, TheInformationPageReadsAsText) {
    const auto read = readability::ReadDocuments(form->Image2);
    ASSERT_EQ(read.size(), 1u);
    // rfind with position 0 can match only at the very start, so this is a starts-with test. The
    // title is expected twice, first as the plain opening line and then as a heading marked with
    // "# ".
    EXPECT_EQ(read[0].rfind("Mit vier Kicks zum Mars und zurück\n# Mit vier Kicks zum Mars und "
                            "zurück\n# Der Weg zum Mars\nEine Raumsonde fliegt nicht auf "
                            "geradem Weg zum Mars: Wie die Planeten bewegt sie sich auf einer "
                            "Ellipsenbahn um die Sonne.",
                            0),
              0u)
        << read[0];
    // The leading line break pins the heading to the start of a line, and its paragraph must
    // follow directly on the next one.
    EXPECT_NE(read[0].find("\n# Der Planetenzoom\nMit „Planetenzoom“ öffnet sich ein Fenster"),
              std::string::npos)
        << read[0];
    // The launch windows it offers are those of the table.
    const std::string windows = "jedes Startfensters von " +
                                std::to_string(WindowMissions().front().year) + " bis " +
                                std::to_string(WindowMissions().back().year) + ".";
    // The years come from the first and last entries of the table, so extending the table without
    // updating the page's text fails here.
    EXPECT_NE(read[0].find(windows), std::string::npos) << windows << "\n" << read[0];
}

// A group of radio buttons is one tab stop, its checked button.
TEST_F(Readability, TabOrderFollowsTheRows) {
    // The comparison is exact in order, length and spelling, including the odd "DatetimePicker3".
    // A new control that takes a tab stop needs its place in this list, and a radio group appears
    // under whichever button is checked when the window opens.
    const std::vector<std::string> expected = {
        "UpDown3",         "UpDown2",         "UpDown1",   "Edit1",    "Edit7",
        "Button1",         "Edit6",           "Edit4",     "Edit5",    "Edit15",
        "CheckBox1",       "ScrollBar1",      "Button2",   "Button4",  "Button3",
        "Button7",         "Button12",        "CheckBox2", "Edit8",    "Button5",
        "Edit9",           "Edit10",          "Button8",   "Button9",  "DateTimePicker2",
        "DatetimePicker3", "DateTimePicker4", "Edit3",     "Edit13",   "Edit14",
        "Edit16",          "Edit17",          "Button16",  "Edit18",   "Edit19",
        "Edit20",          "RadioButton1",    "Edit22",    "UpDown4",  "Button17",
        "Edit21",          "Button10",        "Button11",  "Button13", "RadioButton14",
        "Panel12",         "Button18",        "Button19"};
    EXPECT_EQ(readability::TabOrder(*form), expected);
}

}  // namespace
