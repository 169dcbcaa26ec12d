// The keyboard in the throw window: closing the information page leaves no
// control with the focus, and Pause and Weiter hand it on to each other.
#include <QTest>

#include "platform/system.h"
#include "window_fixture.h"

namespace {

class Keyboard : public RadediWindowTest {
  protected:
    void SetUp() override {
        RadediWindowTest::SetUp();
        form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }
    QWidget* Focus() const { return form->Widget()->focusWidget(); }
};

// The page gives the focus back to the control that had it before it
// opened; the digit typed then goes nowhere.
TEST_F(Keyboard, BackToTheSimulationLeavesTheSpeedAlone) {
    QTest::mouseClick(form->Button5->Widget(), Qt::LeftButton);  // Info
    QTest::mouseClick(form->Button6->Widget(), Qt::LeftButton);  // zurück zur Simulation
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_EQ(Focus(), form->Button5->Widget());
    QTest::keyClicks(form->Widget(), "7");
    EXPECT_EQ(form->Edit1->Text(), "20000");
}

// While the information page covers the window, Tab and Shift+Tab go round
// the page's controls only, and Space acts on them: after thirteen Tabs it
// closes the page, not the program.
TEST_F(Keyboard, ThePageKeepsTheKeyboard) {
    QTest::mouseClick(form->Button5->Widget(), Qt::LeftButton);  // Info
    ASSERT_TRUE(form->Panel7->Visible());
    EXPECT_EQ(Focus(), form->Button6->Widget());
    for (int i = 0; i < 13; ++i) {
        QTest::keyClick(Focus(), i % 4 == 3 ? Qt::Key_Backtab : Qt::Key_Tab);
        EXPECT_EQ(Focus(), form->Button6->Widget()) << i;
    }
    QTest::keyClick(Focus(), Qt::Key_Space);
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(plat::Terminated());
}

// Space and Return alternate Weiter and Pause; the focus stays on the one
// shown, so no key reaches another control.
TEST_F(Keyboard, PauseAndWeiterHandTheFocusToEachOther) {
    form->ScrollBar1->SetPosition(50);  // slow steps, so the click comes before the limit
    int presses = 0;
    At(50.0L, [&] {
        QTest::mouseClick(form->Button3->Widget(), Qt::LeftButton);  // Pause
        for (Qt::Key key :
             {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space, Qt::Key_Return, Qt::Key_Space}) {
            plat::Button* shown = form->Throw.Paused ? form->Button4 : form->Button3;
            EXPECT_EQ(Focus(), shown->Widget()) << presses;
            QTest::keyClick(Focus(), key);
            EXPECT_NE(form->Throw.Paused, shown == form->Button4) << presses;
            ++presses;
        }
    });
    Throw("20000", 100.0L);
    EXPECT_EQ(presses, 5);
    EXPECT_TRUE(errors.empty());
}

// Tab enters a choice at its checked button, whichever that is.
TEST_F(Keyboard, TabIntoTheTrailChoiceLandsOnTheCheckedButton) {
    for (plat::RadioButton* checked : {form->RadioButton1, form->RadioButton2}) {
        checked->SetChecked(true);
        form->Button5->SetFocus();
        QTest::keyClick(Focus(), Qt::Key_Tab);
        EXPECT_EQ(Focus(), checked->Widget()) << checked->Name();
    }
}

}  // namespace
