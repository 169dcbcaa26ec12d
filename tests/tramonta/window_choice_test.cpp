// The launch-window choice on the real window: a window chosen by its year,
// typed or stepped, fills the boxes with its planned mission, which "Start"
// flies.
#include <QTimer>

#include "main_window_fixture.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/window_missions.h"
#include "tramonta/view/window_look.h"

using namespace tramonta;

namespace {

class WindowChoice : public MainWindowTest {
  protected:
    // The boxes as a plan, and the title.
    MissionPlan Plan() const {
        return MissionPlan{form->Edit1->Text(),
                           form->Edit7->Text(),
                           form->DateTimePicker2->GetDate(),
                           form->Edit8->Text(),
                           form->DatetimePicker3->GetDate(),
                           form->Edit9->Text(),
                           form->DateTimePicker4->GetDate(),
                           form->Edit10->Text()};
    }
    void ExpectWindowShown(int year, const std::string& how) {
        const WindowMission* window = WindowMissionOf(year);
        ASSERT_NE(window, nullptr) << year;
        EXPECT_TRUE(form->RadioButton16->Checked()) << how;
        EXPECT_EQ(Plan(), window->plan) << how;
        EXPECT_EQ(form->Edit17->Text(), "Startfenster " + std::to_string(year)) << how;
        EXPECT_EQ(form->Edit22->Text(), std::to_string(year)) << how;
        EXPECT_EQ(form->UpDown4->Position(), year) << how;
        EXPECT_EQ(form->Panel8->Height(), ListHeight) << how;
    }
};

// From another choice, a year typed whole chooses its window, or the window
// starting nearest to the middle of a year without one (1953: 27.03.1954
// lies nearer than 18.01.1952), the first or the last beyond them; a year
// still being typed chooses nothing. The spinner steps from window to
// window and stops at the last.
TEST_F(WindowChoice, AYearChoosesItsWindowAndFillsTheBoxes) {
    form->RadioButton16->SetChecked(true);
    ExpectWindowShown(2026, "chosen");
    struct Typed {
        const char* text;
        int window;
    } typed[] = {{"1952", 1952}, {"2092", 2092}, {"2027", 2026}, {"2030", 2031},
                 {"1953", 1954}, {"1900", 1952}, {"20260", 2092}};
    for (const Typed& t : typed) {
        form->RadioButton2->SetChecked(true);
        form->Edit22->SetText(t.text);
        ExpectWindowShown(t.window, t.text);
    }
    form->RadioButton2->SetChecked(true);
    form->Edit22->SetText("203");
    EXPECT_TRUE(form->RadioButton2->Checked());
    EXPECT_EQ(form->Edit17->Text(), "Mission 2");

    form->Edit22->SetText("2088");
    form->UpDown4->ClickUp();
    ExpectWindowShown(2090, "up from 2088");
    form->UpDown4->ClickUp();
    form->UpDown4->ClickUp();
    ExpectWindowShown(2092, "up from 2092");
    form->UpDown4->ClickDown();
    ExpectWindowShown(2090, "down from 2092");
    EXPECT_TRUE(errors.empty());
}

// "Start" flies the chosen window's mission: at its Kick 2 pause the
// window's probe is exactly where a flight of the table's plan has it.
TEST_F(WindowChoice, StartFliesTheWindowsMission) {
    const WindowMission& window = *WindowMissionOf(1952);
    form->Button16->Click();
    form->Edit22->SetText("1952");
    MissionState atPause;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!(form->Mission.Paused == 1 && form->Mission.AutoKicks == 1)) return;
        atPause = form->Mission;
        form->ResetMission();
        user.stop();
    });
    user.start(0);
    form->Button1->Click();
    MissionState flown;
    FlyPlan(flown, window.plan,
            [](FlightEvent event, int) { return event != FlightEvent::KickPause; });
    EXPECT_EQ(atPause.SimJD, flown.SimJD);
    EXPECT_EQ(atPause.ProbeX, flown.ProbeX);
    EXPECT_EQ(atPause.ProbeY, flown.ProbeY);
    EXPECT_EQ(atPause.ProbeVX, flown.ProbeVX);
    EXPECT_EQ(atPause.ProbeVY, flown.ProbeVY);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
