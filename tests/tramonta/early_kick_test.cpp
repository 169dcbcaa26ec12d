// Kicks 2 to 4 before any Kick 1: there is no flight yet, so they change
// nothing; after a first Kick 1 they act again.
#include "main_window_fixture.h"
#include "tramonta/model/mission_state.h"

using namespace tramonta;

namespace {

using EarlyKick = MainWindowTest;

// What a kick may change: travel times, kick dates, check marks, the probe.
struct Shown {
    std::string times, pickers;
    bool marks;
    long double vx, vy, earthGM;
    friend bool operator==(const Shown&, const Shown&) = default;
};

TEST_F(EarlyKick, BeforeTheFirstKick1NothingChanges) {
    form->Button16->Click();
    auto shown = [this] {
        return Shown{
            form->Edit3->Text() + "|" + form->Edit13->Text() + "|" + form->Edit14->Text() + "|" +
                form->Edit16->Text(),
            plat::DateToStr(form->DateTimePicker2->GetDate()) +
                plat::DateToStr(form->DatetimePicker3->GetDate()) +
                plat::DateToStr(form->DateTimePicker4->GetDate()),
            form->Label17->Visible() || form->Label18->Visible() || form->Label19->Visible(),
            form->Mission.ProbeVX,
            form->Mission.ProbeVY,
            form->Mission.BodyGM[Earth]};
    };
    const Shown before = shown();
    for (plat::Button* kick : {form->Button5, form->Button8, form->Button9}) {
        kick->Click();
        EXPECT_EQ(shown(), before) << kick->Name();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A refused Kick 1 (below the escape increment) still sets the clock:
    // Kick 2 then marks itself and measures from the start date.
    form->Edit7->SetText("2461");
    form->Button1->Click();
    EXPECT_TRUE(form->Panel10->Visible());
    form->Button5->Click();
    EXPECT_TRUE(form->Label17->Visible());
    EXPECT_EQ(form->Edit3->Text(), "0 Tage");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
