// Where the keyboard focus goes when the focused control disappears, and
// what a click and the keys do in scroll bars and date pickers.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/controls.h"
#include "widget_fixture.h"

namespace {

using plat::Rect;

// A window with two buttons in the same place, one of them hidden, a third below them, and a page
// holding a fourth. Each button's click is noted in clicked, so a test can tell which control a
// key really reached.
class FocusTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        form.Widget()->activateWindow();
        // Keyboard focus needs an active window, and activation arrives later through the event
        // loop. If it fails, the assertion ends SetUp and the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
        pause = form.Add<plat::Button>("Pause", Rect{10, 10, 83, 35});
        // The same Rect as the button before it: this is what makes it the control shown in the
        // other's place.
        resume = form.Add<plat::Button>("Weiter", Rect{10, 10, 83, 35});
        resume->Hide();
        erase = form.Add<plat::Button>("Spur", Rect{10, 40, 83, 65});
        panel = form.Add<plat::Panel>("Page", Rect{100, 10, 300, 200});
        back = panel->Add<plat::Button>("Back", Rect{10, 10, 83, 35});
        for (plat::Button* b : {pause, resume, erase, back})
            b->OnClick = [this, b] { clicked = b; };
    }

  public:
    // The control that has the focus in the window (none: nullptr).
    QWidget* Focus() const { return form.Widget()->focusWidget(); }

    // Public because the case lambdas reach these through a FocusTest&, and a test class derived
    // from it may not use protected members that way.
    plat::Button *pause, *resume, *erase, *back;
    plat::Panel* panel;
    plat::Button* clicked = nullptr;
};

// A hidden or disabled focused control hands the focus to the control shown
// in its place, else to none: never to the next one in the tab order.
TEST_F(FocusTest, HiddenFocusGoesToTheControlInItsPlaceElseNowhere) {
    // The steps are functions of the fixture, so each is carried out only when its case's turn
    // comes: take the focus, change the window, then name the widget that should hold the focus.
    struct Case {
        const char* what;
        std::function<plat::WinControl*(FocusTest&)> focus;
        std::function<void(FocusTest&)> act;
        std::function<QWidget*(FocusTest&)> expected;
    };
    // The first two cases differ only in the order of Hide and Show; the focus must end on the
    // same button either way.
    const Case cases[] = {
        {"Pause hidden, Weiter shown in its place", [](FocusTest& t) { return t.pause; },
         [](FocusTest& t) {
             t.pause->Hide();
             t.resume->Show();
         },
         [](FocusTest& t) { return t.resume->Widget(); }},
        {"Weiter shown first, then Pause hidden", [](FocusTest& t) { return t.pause; },
         [](FocusTest& t) {
             t.resume->Show();
             t.pause->Hide();
         },
         [](FocusTest& t) { return t.resume->Widget(); }},
        {"button hidden, nothing in its place", [](FocusTest& t) { return t.pause; },
         [](FocusTest& t) { t.pause->Hide(); }, [](FocusTest&) -> QWidget* { return nullptr; }},
        {"page with the focused button hidden", [](FocusTest& t) { return t.back; },
         [](FocusTest& t) { t.panel->Hide(); }, [](FocusTest&) -> QWidget* { return nullptr; }},
        {"focused button disabled", [](FocusTest& t) { return t.pause; },
         [](FocusTest& t) { t.pause->SetEnabled(false); },
         [](FocusTest&) -> QWidget* { return nullptr; }},
        {"another control hidden: the focus stays", [](FocusTest& t) { return t.erase; },
         [](FocusTest& t) { t.pause->Hide(); }, [](FocusTest& t) { return t.erase->Widget(); }},
    };
    for (const Case& c : cases) {
        c.focus(*this)->SetFocus();
        c.act(*this);
        EXPECT_EQ(Focus(), c.expected(*this)) << c.what;
        // Space and Return then click nothing but the focused control.
        clicked = nullptr;
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            // Without a focused control the key goes to the window itself, where it must not set
            // off some other button.
            QTest::keyClick(Focus() ? Focus() : form.Widget(), key);
        }
        // No click is accepted in every case, since Space and Return may find no button. Where no
        // focus is expected, a click on any button fails.
        EXPECT_TRUE(clicked == nullptr || clicked->Widget() == c.expected(*this)) << c.what;
        // The cases share one window, so what a case hid or disabled is restored before the next
        // one begins.
        for (plat::WinControl* w :
             std::initializer_list<plat::WinControl*>{pause, erase, panel, back}) {
            w->SetEnabled(true);
            w->Show();
        }
        resume->Hide();
        QApplication::processEvents();  // the vacated place is forgotten
    }
}

// A control shown at the place later, after the window has handled events,
// does not take the focus.
TEST_F(FocusTest, ThePlaceIsForgottenOnceTheWindowGoesOn) {
    // The same steps as the first case above, except that events are handled between Hide and
    // Show; that alone turns the expected focus from the second button to none.
    pause->SetFocus();
    pause->Hide();
    QApplication::processEvents();
    resume->Show();
    EXPECT_EQ(Focus(), nullptr);
}

TEST_F(FocusTest, ScrollBarTakesTheFocusByTabAndByClick) {
    auto* bar = form.Add<plat::ScrollBar>("ScrollBar1", Rect{10, 220, 210, 232});
    bar->SetRange(0, 100);
    erase->SetFocus();
    QTest::keyClick(erase->Widget(), Qt::Key_Tab);  // to the button on the page, then the bar
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), bar->Widget());
    // The focus is moved away again, so that the click has to bring it back by itself.
    erase->SetFocus();
    QTest::mouseClick(bar->Widget(), Qt::LeftButton, {}, QPoint(100, 6));
    EXPECT_EQ(Focus(), bar->Widget());
    QTest::keyClick(bar->Widget(), Qt::Key_End);
    EXPECT_EQ(bar->Position(), 100);
}

// The focus belongs to the control as a whole, not to the arrow that was clicked. The click gives
// 1976, the keys 1977, 1978 and 1977, and each of the four steps raises OnClick.
TEST_F(FocusTest, UpDownTakesTheFocusByClickAndMovesWithTheArrowKeys) {
    auto* spinner = form.Add<plat::UpDown>("UpDown1", Rect{10, 220, 27, 253});
    spinner->SetRange(1950, 2096);
    spinner->SetPosition(1975);
    int clicks = 0;
    spinner->OnClick = [&] { ++clicks; };
    QWidget* up = spinner->Widget()->childAt(5, 5);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(Focus(), spinner->Widget());
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) QTest::keyClick(Focus(), key);
    EXPECT_EQ(spinner->Position(), 1977);
    EXPECT_EQ(clicks, 4);
}

TEST_F(FocusTest, ClickIntoADatePickerSectionSelectsItForTyping) {
    auto* picker = form.Add<plat::DatePicker>("DateTimePicker2", Rect{10, 220, 111, 241});
    picker->SetFont(plat::Font{"MS Sans Serif", 11, true});
    picker->SetDate(plat::Date{1976, 6, 27});
    auto* line = picker->Widget()->findChild<QLineEdit*>();
    // Taken after SetFont, so the click positions below match the text as it is drawn.
    const QFontMetrics metrics(line->font());
    struct Case {
        const char* section;
        QString before;  // the text left of the click
        const char* typed;
        plat::Date expected;
    };
    for (const Case& c : {Case{"day", "", "14", plat::Date{1976, 6, 14}},
                          Case{"month", "27.", "09", plat::Date{1976, 9, 27}},
                          Case{"year", "27.06.", "2003", plat::Date{2003, 6, 27}}}) {
        // Each case starts from the same date, so only the clicked section may differ in the
        // result.
        picker->SetDate(plat::Date{1976, 6, 27});
        // One digit and 2 pixels past the text on the left: for the month, past "27." and the 0 of
        // "06", which lands inside that section.
        const int x = metrics.horizontalAdvance(c.before) + metrics.horizontalAdvance("0") + 2;
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
        QApplication::processEvents();
        // The digits go in without any deleting first, so the date comes out right only if the
        // click selected the whole section.
        QTest::keyClicks(line, c.typed);
        EXPECT_EQ(picker->GetDate(), c.expected) << c.section;
    }
}

}  // namespace
