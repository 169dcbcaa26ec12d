// The launch-window chart page on the real window: it opens over the window
// with the keyboard on the chart, a click or the marker moved by the arrow
// keys and taken with Return fills "eigene Werte", Tab stays on the page,
// and closing it leaves the window as it was.
#include <QApplication>
#include <QTest>
#include <set>

#include "main_window_fixture.h"
#include "platform/format.h"
#include "tramonta/model/mission_run.h"

using namespace tramonta;

namespace {

class ChartPage : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
        form->Button16->Click();                // "Simulation"
        form->RadioButton16->SetChecked(true);  // "Startfenster", 2026 at the start
        form->Button17->Click();
        ASSERT_TRUE(form->Panel11->Visible());
    }
    QWidget* Focus() const { return form->Widget()->focusWidget(); }
    void Press(Qt::Key key) { QTest::keyClick(Focus() ? Focus() : form->Widget(), key); }
    // A click on the chart's field at a point of it.
    void ClickField(int x, int y) {
        QTest::mouseClick(form->Panel12->Widget(), Qt::LeftButton, {},
                          QPoint(form->PaintBox3->Left() + x, form->PaintBox3->Top() + y));
    }
    // The boxes hold a flight of the chart: "eigene Werte", the start date
    // and the Kick 2 date, a Kick 1 from the 500 km orbit towards Mars and
    // a Kick 2 that brings the probe to Mars's speed.
    void ExpectOwnValues(const char* start, plat::Date kick2) {
        EXPECT_TRUE(form->RadioButton6->Checked());
        EXPECT_EQ(form->Edit1->Text(), start);
        EXPECT_EQ(form->DateTimePicker2->GetDate(), kick2);
        const long double kick1 = plat::StrToFloat(form->Edit7->Text());
        EXPECT_GE(kick1, 3000) << form->Edit7->Text();
        EXPECT_LE(kick1, 4500) << form->Edit7->Text();
        const long double kick2Speed = plat::StrToFloat(form->Edit8->Text());
        EXPECT_GE(kick2Speed, 1500) << form->Edit8->Text();
        EXPECT_LE(kick2Speed, 3500) << form->Edit8->Text();
    }
};

// The page shows the chart of the window "Startfenster" shows, with the
// keyboard on the chart; the field's middle is the planned start, 320 days
// of flight are 300 of the field's 479 rows up from its foot: a click there
// fills "eigene Werte" with the window's planned start and Kick 2 date.
TEST_F(ChartPage, AClickFillsOwnValues) {
    EXPECT_NE(form->Label29->Caption().find("Startfenster 2026"), std::string::npos);
    EXPECT_EQ(Focus(), form->Panel12->Widget());
    EXPECT_EQ(form->PaintBox3->Width(), 640);
    ClickField(320, 479 - 300);
    ExpectOwnValues("01.11.2026", plat::Date{2027, 9, 17});
    EXPECT_TRUE(form->Panel11->Visible());
}

// The arrow keys move the marker a day across or three days of flight time
// up and down, and Return takes it.
TEST_F(ChartPage, ArrowsMoveTheMarkerAndReturnTakesIt) {
    ClickField(320, 479 - 300);
    form->RadioButton1->SetChecked(true);  // another choice, so the take shows
    EXPECT_EQ(Focus(), form->Panel12->Widget());
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up,
                        Qt::Key_Down, Qt::Key_Up})
        Press(key);
    EXPECT_TRUE(form->RadioButton1->Checked());  // the keys only move the marker
    Press(Qt::Key_Return);
    ExpectOwnValues("29.10.2026", plat::Date{2027, 9, 20});
}

// Tab and Shift+Tab stay among the page's three stops; closing the page
// leaves the taken values in the boxes and the chart page hidden, and a
// second opening keeps the marker where it was.
TEST_F(ChartPage, TabStaysOnThePageAndClosingKeepsTheValues) {
    std::set<QWidget*> stops;
    for (int i = 0; i < 8; ++i) {
        Press(i % 3 ? Qt::Key_Tab : Qt::Key_Backtab);
        stops.insert(Focus());
    }
    EXPECT_EQ(stops, (std::set<QWidget*>{form->Panel12->Widget(), form->Button18->Widget(),
                                         form->Button19->Widget()}));
    form->Panel12->SetFocus();
    ClickField(320, 479 - 300);
    const std::string kick1 = form->Edit7->Text();
    form->Button19->Click();
    EXPECT_FALSE(form->Panel11->Visible());
    EXPECT_EQ(form->Edit1->Text(), "01.11.2026");
    EXPECT_EQ(form->Edit7->Text(), kick1);
    form->Button17->Click();
    Press(Qt::Key_Return);
    EXPECT_EQ(form->Edit1->Text(), "01.11.2026");
    EXPECT_EQ(form->Edit7->Text(), kick1);
}

}  // namespace
