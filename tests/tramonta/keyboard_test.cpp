// The keyboard during a mission: where the focus goes when buttons are
// hidden and pages close, and that Space and Return never erase the trail.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "main_window_fixture.h"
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
};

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

// Closing the information page leaves no control with the focus: the first
// key typed changes nothing.
TEST_F(Keyboard, ClosingThePageLeavesTheFocusNowhere) {
    QTest::mouseClick(form->Button16->Widget(), Qt::LeftButton);
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_EQ(Focus(), nullptr);
    const std::string start = form->Edit1->Text(), kick = form->Edit7->Text();
    QTest::keyClicks(form->Widget(), "7");
    EXPECT_EQ(form->Edit1->Text(), start);
    EXPECT_EQ(form->Edit7->Text(), kick);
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
