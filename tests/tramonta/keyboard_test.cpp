// The keyboard during a mission: where the focus goes when buttons are
// hidden and pages close, and that Space and Return never erase the trail.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "main_window_fixture.h"
#include "platform/format.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"

using namespace tramonta;

namespace {

class Keyboard : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }
    QWidget* Focus() const { return form->Widget()->focusWidget(); }
    // Pixels of the probe's trail in the kept orbit picture.
    int TrailPixels() const {
        int n = 0;
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 700; ++x)
                n += form->TrailBitmap->At(x, y) == plat::Rgb{210, 210, 0};
        return n;
    }
    void Press(Qt::Key key) { QTest::keyClick(Focus() ? Focus() : form->Widget(), key); }
    // Tab round the whole window from `from`: every control it stops on.
    std::vector<QWidget*> TabStops(QWidget* from) {
        std::vector<QWidget*> stops;
        from->setFocus();
        for (int i = 0; i < 80; ++i) {
            Press(Qt::Key_Tab);
            stops.push_back(Focus());
        }
        return stops;
    }
};

bool Inside(const QWidget* w, const plat::WinControl* box) {
    return w && (w == box->Widget() || box->Widget()->isAncestorOf(w));
}

// While the information page covers the window, the keyboard reaches only
// the page: the focus the window gave "Start" at its activation is on the
// page's button, Tab and Shift+Tab stay there, and Return closes the page
// instead of starting the mission under it.
TEST_F(Keyboard, ThePageKeepsTheKeyboard) {
    ASSERT_TRUE(form->Panel7->Visible());
    EXPECT_EQ(Focus(), form->Button16->Widget());
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Tab}) {
        Press(key);
        EXPECT_EQ(Focus(), form->Button16->Widget()) << key;
    }
    form->Edit7->SetFocus();  // a control under the page cannot keep the focus
    EXPECT_EQ(Focus(), form->Button16->Widget());
    Press(Qt::Key_Return);
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_FALSE(FlightStarted(form->Mission));
    EXPECT_FALSE(form->Label16->Visible());
    form->Button12->Click();  // "Info" again: the page takes the focus
    EXPECT_EQ(Focus(), form->Button16->Widget());
    Press(Qt::Key_Space);
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_FALSE(FlightStarted(form->Mission));
}

// Closing the information page gives the focus back to the control that had
// it before the page opened ("Start  (Kick 1)" when the window opened on the
// page), so that Space and Return act at once.
TEST_F(Keyboard, ClosingThePageGivesTheFocusBack) {
    QTest::mouseClick(form->Button16->Widget(), Qt::LeftButton);
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_EQ(Focus(), form->Button1->Widget());
    form->Edit7->SetText("2461");
    Press(Qt::Key_Space);  // a Kick 1 too small to leave the Earth: the notice
    EXPECT_TRUE(form->Panel10->Visible());
    form->Edit7->SetFocus();
    form->Button12->Click();
    EXPECT_EQ(Focus(), form->Button16->Widget());
    Press(Qt::Key_Return);
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_EQ(Focus(), form->Edit7->Widget());
}

// A mouse click on "Pause", then Space and Return; later the automatic
// pause at the Kick 2 date, then Space: the focus stays on Pause/Weiter,
// the run goes on and the trail is never erased.
TEST_F(Keyboard, SpaceAndReturnAtAPauseContinueTheRunAndKeepTheTrail) {
    form->Button16->Click();
    int stage = 0, trail = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        switch (stage) {
            case 0:
                if (form->Mission.FrameCount < 2000) return;
                QTest::mouseClick(form->Button3->Widget(), Qt::LeftButton);
                EXPECT_EQ(form->Mission.Paused, 1);
                EXPECT_EQ(Focus(), form->Button4->Widget());
                trail = TrailPixels();
                Press(Qt::Key_Space);  // Weiter
                EXPECT_EQ(form->Mission.Paused, 0);
                EXPECT_EQ(Focus(), form->Button3->Widget());
                Press(Qt::Key_Return);  // Pause
                EXPECT_EQ(form->Mission.Paused, 1);
                Press(Qt::Key_Return);  // Weiter
                EXPECT_EQ(form->Mission.Paused, 0);
                EXPECT_GE(TrailPixels(), trail);
                ++stage;
                return;
            case 1:  // the automatic pause at the planned Kick 2 date
                if (!(form->Mission.Paused == 1 && form->Mission.AutoKicks == 1)) return;
                EXPECT_EQ(Focus(), form->Button4->Widget());
                trail = TrailPixels();
                Press(Qt::Key_Space);
                EXPECT_EQ(form->Mission.Paused, 0);
                EXPECT_GE(TrailPixels(), trail);
                ++stage;
                return;
            default:
                if (form->Mission.Paused == 0 && form->Mission.FrameCount % 1000 != 0) return;
                EXPECT_GE(TrailPixels(), trail);
                form->ResetMission();
                user.stop();
        }
    });
    user.start(0);
    form->Button1->Click();
    EXPECT_EQ(stage, 2);
    EXPECT_TRUE(errors.empty());
}

}  // namespace

// While the escape-speed notice covers the Kick 2 to 4 box, its controls
// take neither Tab nor Space nor a click; once it hides they do again.
TEST_F(Keyboard, NothingUnderTheNoticeTakesKeysOrClicks) {
    form->Button16->Click();
    form->Edit7->SetText("3153");
    form->Button1->Click();
    ASSERT_TRUE(form->Panel10->Visible());
    const plat::Date kick2Date = form->DateTimePicker2->GetDate();
    for (QWidget* stop : TabStops(form->Button1->Widget()))
        EXPECT_FALSE(Inside(stop, form->Panel3)) << stop->objectName().toStdString();
    form->Button5->SetFocus();
    EXPECT_FALSE(form->Button5->Focused());
    const QPoint kick2 = form->Button5->Widget()->geometry().center() + QPoint(704, 144);
    QTest::mouseClick(form->Widget()->childAt(kick2), Qt::LeftButton, {},
                      form->Widget()->childAt(kick2)->mapFrom(form->Widget(), kick2));
    EXPECT_FALSE(form->Label17->Visible());
    EXPECT_EQ(form->Edit3->Text(), std::string(10, ' '));
    EXPECT_TRUE(form->DateTimePicker2->GetDate() == kick2Date);
    form->Panel10->Hide();
    EXPECT_TRUE(form->Button5->Widget()->isVisible());
    const auto stops = TabStops(form->Button1->Widget());
    EXPECT_NE(std::find(stops.begin(), stops.end(), form->Button5->Widget()), stops.end());
}

// A panel that folds while one of its controls has the focus gives the
// focus back to the control that had it before; nothing in the folded part
// takes Tab or typing, and the file choice stays as it was.
TEST_F(Keyboard, AFoldedPanelGivesItsFocusBack) {
    form->Button16->Click();
    form->RadioButton7->SetChecked(true);
    ASSERT_EQ(form->Panel8->Height(), 689);
    const std::string file = form->Edit21->Text();
    form->Edit21->SetFocus();
    form->FoldMissionPanel();
    EXPECT_EQ(Focus(), form->Button1->Widget());
    QTest::keyClicks(Focus(), "x");
    EXPECT_EQ(form->Edit21->Text(), file);
    for (QWidget* stop : TabStops(form->Button1->Widget()))
        EXPECT_FALSE(Inside(stop, form->Panel8)) << stop->objectName().toStdString();
    EXPECT_TRUE(form->RadioButton7->Checked());
    form->Panel8MouseMove();  // unfolded, its controls take the keyboard again
    form->Edit21->SetFocus();
    EXPECT_EQ(Focus(), form->Edit21->Widget());
}

// A double click on a kick button, or Return on it right after it fired, is
// one kick; a press half a second later is a kick again.
TEST_F(Keyboard, ADoubleClickOnAKickIsOneKick) {
    form->Button16->Click();
    StartRun(form->Mission);
    ASSERT_TRUE(Depart(form->Mission, 3720));
    MissionState once = form->Mission;
    ApplyKick(once, plat::StrToFloat(form->Edit10->Text()));
    MissionState twice = once;
    ApplyKick(twice, plat::StrToFloat(form->Edit10->Text()));
    QTest::mouseDClick(form->Button9->Widget(), Qt::LeftButton);
    form->Button9->SetFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(form->Mission.ProbeVX, once.ProbeVX);
    EXPECT_EQ(form->Mission.ProbeVY, once.ProbeVY);
    QTest::qWait(550);
    Press(Qt::Key_Return);
    EXPECT_EQ(form->Mission.ProbeVX, twice.ProbeVX);
}

// A new start date during a run ends the run first, as a mission choice
// does: the travel times of the old date are cleared with it.
TEST_F(Keyboard, ANewStartDateEndsTheRun) {
    form->Button16->Click();
    StartRun(form->Mission);
    ASSERT_TRUE(Depart(form->Mission, 3720));
    form->Mission.SimJD += 100;
    form->Button5->Click();
    ASSERT_EQ(form->Edit3->Text(), "100 Tage");
    ASSERT_TRUE(RunInProgress(form->Mission));
    form->UpDown3->ClickUp();
    EXPECT_FALSE(RunInProgress(form->Mission));
    EXPECT_EQ(form->Edit3->Text(), std::string(10, ' '));
    EXPECT_FALSE(form->Label17->Visible());
    // A kick after the run ended (not the rest of a double click) spans no
    // Kick 1 from the new date.
    QTest::qWait(550);
    form->Button5->Click();
    ASSERT_TRUE(form->Label17->Visible());
    EXPECT_EQ(form->Edit3->Text(), std::string(10, ' '));
}
