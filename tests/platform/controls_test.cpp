// The order and the conditions of the windowed controls' events.
#include "platform/controls.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "platform/error.h"
#include "widget_fixture.h"

namespace {

using plat::Rect;

using ControlsTest = WidgetTest;

// SetText and typing share one rule here: the handler runs once for each real change and reads the
// new text through the control itself.
TEST_F(ControlsTest, EditRaisesOnChangeOnlyWhenTheTextReallyChanges) {
    auto* edit = form.Add<plat::Edit>("Edit1", Rect{10, 10, 110, 31});
    std::vector<std::string> seen;
    edit->OnChange = [&] { seen.push_back(edit->Text()); };

    edit->SetText("1,5");
    // The repeat must add nothing to seen, so the empty text that follows is the second entry and
    // not the third.
    edit->SetText("1,5");
    edit->SetText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"1,5", ""}));

    // Typing: one change per key, the handler already sees the new text.
    QTest::keyClicks(edit->Widget(), "42");
    EXPECT_EQ(seen, (std::vector<std::string>{"1,5", "", "4", "42"}));
    EXPECT_EQ(edit->Text(), "42");
}

// A text wider than the box is narrowed until it reads whole (a planned
// Kick 3 of "-1635,8" in the 53-pixel speed box), down to three quarters of
// the font's width; one that fits keeps the full width.
TEST_F(ControlsTest, EditNarrowsATextTooWideToReadWhole) {
    // A Rect holds edges, not sizes: 63 - 10 gives the 53 pixels of width.
    auto* edit = form.Add<plat::Edit>("Edit1", Rect{10, 10, 63, 34});
    edit->SetFont(plat::Font{.height = 13, .bold = true});
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    // Read before any text is set, so it is the stretch of the font without narrowing, against
    // which each case is compared.
    const int full = line->font().stretch();
    const int room = line->width() - 2 * 2 - 2 * 2;  // borders and Qt's inner margins
    // Measures with the font the line has at the moment of the call, narrowing included, so it has
    // to be called again after each change of text.
    const auto shownWidth = [&] {
        return QFontMetrics(line->font()).horizontalAdvance(line->text());
    };
    // The wide text stands in the middle on purpose: "-4000" after it shows that the full width
    // comes back once a text fits again.
    const struct {
        const char* text;
        bool narrowed;
    } cases[] = {{"2605", false}, {"-1635,8", true}, {"-4000", false}};
    for (const auto& c : cases) {
        edit->SetText(c.text);
        EXPECT_EQ(line->font().stretch() < full, c.narrowed) << c.text;
        EXPECT_LE(shownWidth(), room) << c.text;
        // Fits judges by the full width even while the edit is narrowed, so it has to be false for
        // "-1635,8" although that text is readable in its box by now.
        EXPECT_TRUE(edit->Fits(c.text) != c.narrowed) << c.text;  // at the full width
    }
    QTest::keyClicks(line, "123456789");  // typed: narrowed as far as it goes, then scrolled
    EXPECT_EQ(line->font().stretch(), full * 3 / 4);
    EXPECT_GT(shownWidth(), room);
}

// Two radio buttons, one above the other, whose handlers log each event with the selection as it
// was at that moment. An entry such as "down2L 10" reads: left button pressed on the second, the
// first still checked. Each test starts with the first checked and an empty log.
class RadioTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            // The second button gets top 30 and bottom 47, clear of the first, which ends at 27,
            // so a click can reach only one of them.
            radios[i] = form.Add<plat::RadioButton>("RadioButton" + std::to_string(i + 1),
                                                    Rect{10, 10 + 20 * i, 150, 27 + 20 * i});
            radios[i]->SetCaption("Auswahl");
            // The index is captured by value because the handler runs long after the loop variable
            // is gone.
            radios[i]->OnMouseDown = [this, i](plat::MouseButton b, int, int) {
                log.push_back("down" + std::to_string(i + 1) + Button(b) + " " + State());
            };
            radios[i]->OnClick = [this, i] {
                log.push_back("click" + std::to_string(i + 1) + " " + State());
            };
        }
        // Checking a button from code raises OnClick too, so the log is cleared after this and not
        // before; otherwise each test would begin with a "click1 10" entry.
        radios[0]->SetChecked(true);
        log.clear();
    }
    static std::string Button(plat::MouseButton b) {
        return b == plat::MouseButton::Left ? "L" : b == plat::MouseButton::Right ? "R" : "M";
    }
    // Which buttons are checked, e.g. "10".
    std::string State() const {
        return std::string(radios[0]->Checked() ? "1" : "0") + (radios[1]->Checked() ? "1" : "0");
    }
    // A point 6 pixels in from the left edge at half the height; for these buttons, 17 pixels
    // tall, y is 8.
    static QPoint OnIndicator(plat::RadioButton* r) { return QPoint(6, r->Height() / 2); }

    plat::RadioButton* radios[2] = {};
    std::vector<std::string> log;
};

// A handler for the press can still see the old selection, and one for the click sees the new one.
// Press and release are sent separately so that the log can be checked between them.
TEST_F(RadioTest, MouseDownComesBeforeTheSelectionAndClickAfterTheRelease) {
    QWidget* second = radios[1]->Widget();
    QTest::mousePress(second, Qt::LeftButton, {}, OnIndicator(radios[1]));
    EXPECT_EQ(log, (std::vector<std::string>{"down2L 10"}));
    QTest::mouseRelease(second, Qt::LeftButton, {}, OnIndicator(radios[1]));
    EXPECT_EQ(log, (std::vector<std::string>{"down2L 10", "click2 01"}));
}

// All three presses are logged, but no click entry follows: the right and middle buttons do not
// select, and a left click on the button already checked changes no state.
TEST_F(RadioTest, OtherButtonsAndTheCheckedOneChangeNothing) {
    QTest::mouseClick(radios[1]->Widget(), Qt::RightButton, {}, OnIndicator(radios[1]));
    QTest::mouseClick(radios[1]->Widget(), Qt::MiddleButton, {}, OnIndicator(radios[1]));
    QTest::mouseClick(radios[0]->Widget(), Qt::LeftButton, {}, OnIndicator(radios[0]));
    EXPECT_EQ(log, (std::vector<std::string>{"down2R 10", "down2M 10", "down1L 10"}));
    EXPECT_EQ(State(), "10");
}

// Only the second call leaves an entry. The first finds its button checked already, the first
// button loses its mark silently when the second takes over, and unchecking from code is silent as
// well.
TEST_F(RadioTest, SetCheckedClicksOnlyAButtonThatBecomesChecked) {
    radios[0]->SetChecked(true);
    radios[1]->SetChecked(true);
    radios[1]->SetChecked(false);
    EXPECT_EQ(log, (std::vector<std::string>{"click2 01"}));
    EXPECT_EQ(State(), "00");  // the classic toolkit may leave a group with none checked
}

// Tested in both directions: checking the button in the group box leaves the form's pair at "10",
// and moving the form's selection to "01" leaves the one in the box checked.
TEST_F(RadioTest, ButtonsFormOneGroupPerParent) {
    auto* group = form.Add<plat::GroupBox>("GroupBox1", Rect{200, 10, 380, 100});
    auto* other = group->Add<plat::RadioButton>("RadioButton3", Rect{10, 20, 150, 37});
    other->SetChecked(true);
    EXPECT_EQ(State(), "10");
    radios[1]->SetChecked(true);
    EXPECT_TRUE(other->Checked());
    EXPECT_EQ(State(), "01");
}

// Unlike a radio button, a check box also raises OnClick when it loses its mark. The repeated
// SetChecked(true) adds nothing, so seen holds one true from code and one false from the mouse.
TEST_F(ControlsTest, CheckBoxClicksOnUserClickAndOnEveryChangeOfState) {
    auto* box = form.Add<plat::CheckBox>("CheckBox1", Rect{10, 10, 150, 27});
    box->SetCaption("Spur");
    std::vector<bool> seen;
    box->OnClick = [&] { seen.push_back(box->Checked()); };
    box->SetChecked(true);
    box->SetChecked(true);
    QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// A click at the end of the range still raises OnClick, with the position unchanged: 10 and up
// gives one entry, 10. For 15 and down, the position first becomes 10, then 9.
TEST_F(ControlsTest, UpDownMovesWithinItsRangeThenClicks) {
    struct Case {
        int position;
        bool up;
        int expected;
    };
    const Case cases[] = {
        {5, true, 6},
        {10, true, 10},
        {0, false, 0},
        {5, false, 4},
        // Set outside the range, the position goes to the nearer end first.
        {15, true, 10},
        {15, false, 9},
        {-3, false, 0},
        {-3, true, 1},
    };
    auto* updown = form.Add<plat::UpDown>("UpDown1", Rect{10, 10, 27, 43});
    updown->SetRange(0, 10);
    std::vector<int> seen;
    updown->OnClick = [&] { seen.push_back(updown->Position()); };
    for (const Case& c : cases) {
        // Cleared before SetPosition, so the single expected entry also proves that setting the
        // position raises no click.
        seen.clear();
        updown->SetPosition(c.position);
        c.up ? updown->ClickUp() : updown->ClickDown();
        EXPECT_EQ(seen, std::vector<int>{c.expected}) << c.position << (c.up ? " up" : " down");
    }
}

// The control is 33 pixels tall, so y = 4 hits the upper arrow and y = 29 the lower. The position
// runs 50, 51, 50, 49, with one click raised for each step.
TEST_F(ControlsTest, UpDownArrowsAreTheUpperAndTheLowerHalf) {
    auto* updown = form.Add<plat::UpDown>("UpDown1", Rect{10, 10, 27, 43});
    updown->SetPosition(50);
    int clicks = 0;
    updown->OnClick = [&] { ++clicks; };
    QWidget* w = updown->Widget();
    QTest::mouseClick(w->childAt(8, 4), Qt::LeftButton);
    EXPECT_EQ(updown->Position(), 51);
    QTest::mouseClick(w->childAt(8, 29), Qt::LeftButton);
    QTest::mouseClick(w->childAt(8, 29), Qt::LeftButton);
    EXPECT_EQ(updown->Position(), 49);
    EXPECT_EQ(clicks, 3);
}

// Steps are 1 for the arrows and 5 for the page keys: from 7, Right and Down give 8 and 9,
// PageDown 14, Left and Up 13 and 12, PageUp 7, then End 20 and Home 0. The second SetPosition(7)
// moves nothing and raises nothing.
TEST_F(ControlsTest, ScrollBarRaisesOnChangeWhenThePositionMoves) {
    auto* bar = form.Add<plat::ScrollBar>("ScrollBar1", Rect{10, 10, 210, 27});
    bar->SetRange(0, 20);
    bar->SetSteps(1, 5);
    std::vector<int> seen;
    bar->OnChange = [&] { seen.push_back(bar->Position()); };
    bar->SetPosition(7);
    bar->SetPosition(7);
    // The keys of a classic scroll bar.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Up,
                        Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(bar->Widget(), key);
    }
    bar->SetPosition(99);  // beyond the range: to its end
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 9, 14, 13, 12, 7, 20, 0, 20}));
}

TEST_F(ControlsTest, FocusedButtonIsClickedByEnterReturnAndSpace) {
    auto* button = form.Add<plat::Button>("Button1", Rect{10, 10, 83, 60});
    button->SetCaption("Start  (Kick 1)");
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    button->SetFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Compared key by key, so a failure names the key that did not click exactly once. With
        // Click() and the mouse the total comes to 5.
        const int before = clicks;
        QTest::keyClick(button->Widget(), key);
        EXPECT_EQ(clicks, before + 1) << key;
    }
    button->Click();
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 5);
}

// The fixture's errors collects the messages. The working button is clicked between two failures
// to show that one exception stops neither later handlers nor later reports.
TEST_F(ControlsTest, FailingHandlerShowsItsMessageAndTheProgramGoesOn) {
    auto* failing = form.Add<plat::Button>("Button1", Rect{10, 10, 83, 35});
    auto* other = form.Add<plat::Button>("Button2", Rect{10, 40, 83, 65});
    bool afterThrow = false;
    failing->OnClick = [&] {
        throw plat::Error("'abc' ist kein gültiger Gleitkommawert");
        afterThrow = true;
    };
    int otherClicks = 0;
    other->OnClick = [&] { ++otherClicks; };

    QTest::mouseClick(failing->Widget(), Qt::LeftButton);
    QTest::mouseClick(other->Widget(), Qt::LeftButton);
    QTest::mouseClick(failing->Widget(), Qt::LeftButton);
    EXPECT_EQ(errors, std::vector<std::string>(2, "'abc' ist kein gültiger Gleitkommawert"));
    EXPECT_FALSE(afterThrow);
    EXPECT_EQ(otherClicks, 1);
    // The exception leaves the handler in the middle of a mouse click; the button must not stay
    // drawn as pressed.
    EXPECT_FALSE(static_cast<QAbstractButton*>(failing->Widget())->isDown());
}

TEST_F(ControlsTest, DatePickerKeepsTheTimeOfDayAndTheWholeRangeOfYears) {
    auto* picker = form.Add<plat::DatePicker>("DateTimePicker1", Rect{10, 10, 101, 31});
    // The time is set once, before all the dates, and read after them, so any SetDate that reset
    // it would show.
    picker->SetTime(plat::TimeOfDay{13, 45, 10});
    // Qt's date editors start at 1752 by default, so year 100 passes only if the picker widens
    // that range. 2000 is a leap year by the 400-year rule.
    for (const plat::Date d : {plat::Date{1976, 6, 27}, plat::Date{100, 1, 1},
                               plat::Date{9999, 12, 31}, plat::Date{2000, 2, 29}}) {
        picker->SetDate(d);
        EXPECT_EQ(picker->GetDate(), d);
    }
    EXPECT_EQ(picker->Time().hour, 13);
    EXPECT_EQ(picker->Time().minute, 45);
    EXPECT_EQ(picker->Time().second, 10);
    picker->SetDate(plat::Date{1976, 6, 27});
    auto* edit = static_cast<QAbstractSpinBox*>(picker->Widget());
    EXPECT_EQ(edit->text().toStdString(), "27.06.1976");
}

TEST_F(ControlsTest, PanelAsksBeforeItsSizeChanges) {
    auto* panel = form.Add<plat::Panel>("Panel1", Rect{10, 10, 110, 60});
    // Width and height come by reference, so the handler can correct a size as well as refuse it.
    panel->OnCanResize = [](int& w, int& h, bool& allow) {
        allow = w <= 300;
        h = std::max(h, 40);
    };
    // SetBounds takes left, top, width and height. The handler raises the height of 10 to 40,
    // which puts the bottom edge at 60, and the drawing surface follows the corrected size.
    panel->SetBounds(20, 20, 150, 10);
    EXPECT_EQ(panel->BoundsRect(), (Rect{20, 20, 170, 60}));
    EXPECT_EQ(panel->Surface().Width(), 150);
    EXPECT_EQ(panel->Surface().Height(), 40);
    // A width of 400 is refused, and the refusal covers the whole call: the new position 0, 0 is
    // dropped too.
    panel->SetBounds(0, 0, 400, 40);
    EXPECT_EQ(panel->BoundsRect(), (Rect{20, 20, 170, 60}));
    panel->OnCanResize = [](int&, int&, bool& allow) { allow = false; };
    panel->SetLeft(5);  // a move alone is not asked
    EXPECT_EQ(panel->BoundsRect(), (Rect{5, 20, 155, 60}));
}

}  // namespace
