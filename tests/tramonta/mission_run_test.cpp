// The mission run in the real window: Kick 1 and the main loop, the pauses at
// the planned dates, the kicks by hand, Pause and Weiter, and the errors.
#include "tramonta/model/mission_run.h"

#include <QTimer>
#include <functional>

#include "../pace_clock.h"
#include "main_window_fixture.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/probe_dynamics.h"

using namespace tramonta;

namespace {

// A user who watches the running window and acts between two passes: `step`
// runs at every turn of the event loop until it returns true.
class User {
  public:
    explicit User(std::function<bool()> step) : step_(std::move(step)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (step_()) timer_.stop();
        });
        timer_.start(0);
    }

  private:
    std::function<bool()> step_;
    QTimer timer_;
};

struct ProbeState {
    long double simJD, x, y, vx, vy;
    friend bool operator==(const ProbeState&, const ProbeState&) = default;
};

ProbeState Now(const MissionState& s) {
    return ProbeState{s.SimJD, s.ProbeX, s.ProbeY, s.ProbeVX, s.ProbeVY};
}

// The state of example mission 1 at its Kick 2 pause, flown without a window.
ProbeState HeadlessAtKick2() {
    ProbeState at{};
    MissionState flown;
    FlyPlan(flown, ExampleMissions[0].plan, [&](FlightEvent event, int) {
        if (event != FlightEvent::KickPause) return true;
        at = Now(flown);
        return false;
    });
    return at;
}

using MissionRun = MainWindowTest;

// Kick 1, the run to the first automatic pause, Kick 2 by a click, "Ende".
// A pause and "Weiter" on the way change nothing: at the Kick 2 pause the
// window's probe is exactly where the headless flight has it.
TEST_F(MissionRun, FliesToTheFirstPauseFiresKick2AndEnds) {
    const ProbeState expected = HeadlessAtKick2();
    form->Button16->Click();
    ProbeState atPause{};
    int stage = 0;
    User user([&] {
        switch (stage) {
            case 0:  // pause by hand a while after the start
                if (form->Mission.FrameCount < 3000) return false;
                form->Button3->Click();
                EXPECT_TRUE(form->Button4->Visible());
                EXPECT_FALSE(form->Button3->Visible());
                ++stage;
                return false;
            case 1:
                EXPECT_EQ(form->Mission.Paused, 1);
                form->Button4->Click();  // "Weiter"
                ++stage;
                return false;
            case 2:  // the automatic pause at the planned Kick 2 date
                if (!(form->Mission.Paused == 1 && form->Mission.AutoKicks == 1)) return false;
                atPause = Now(form->Mission);
                EXPECT_TRUE(form->Button4->Visible());
                EXPECT_EQ(form->Edit3->Text(), "301 Tage");
                form->Button5->Click();
                EXPECT_TRUE(form->Label17->Visible());
                EXPECT_EQ(form->Mission.Paused, 0);
                ++stage;
                return false;
            default:
                if (form->Mission.SimJD < atPause.simJD + 1) return false;
                form->Button2->Click();  // "Ende"
                return true;
        }
    });
    form->Button1->Click();
    EXPECT_EQ(stage, 3);
    EXPECT_TRUE(atPause == expected);
    EXPECT_EQ(form->Mission.StopRun, 1);
    EXPECT_TRUE(form->Label16->Visible());
    EXPECT_EQ(form->Edit6->Text().size(), 10u);
    EXPECT_TRUE(errors.empty());
}

// Every extended value of the run, and the run's dates and counts.
struct RunState {
    long double simJD, probe[4], deltaV1, excess, bodyX[3], bodyY[3], bodyGM[3], radius[2],
        angle[2], planetSpeed, earthDir[2];
    double startJD, kickJD[3];
    int days[3], frames;
    friend bool operator==(const RunState&, const RunState&) = default;
};

RunState RunNow(const MissionState& s) {
    return RunState{s.SimJD,
                    {s.ProbeX, s.ProbeY, s.ProbeVX, s.ProbeVY},
                    s.DeltaV1,
                    s.ExcessSpeed,
                    {s.BodyX[0], s.BodyX[1], s.BodyX[2]},
                    {s.BodyY[0], s.BodyY[1], s.BodyY[2]},
                    {s.BodyGM[0], s.BodyGM[1], s.BodyGM[2]},
                    {s.PlanetRadius[0], s.PlanetRadius[1]},
                    {s.PlanetAngle[0], s.PlanetAngle[1]},
                    s.PlanetSpeed,
                    {s.EarthDirX, s.EarthDirY},
                    s.StartJD,
                    {s.Kick2JD, s.Kick3JD, s.Kick4JD},
                    {s.DaysToMars, s.DaysAtMars, s.DaysToEarth},
                    s.FrameCount};
}

class WindowAndHeadless : public MainWindowTest, public ::testing::WithParamInterface<int> {};

// Examples 1 and 2 flown in the window, each kick clicked at its automatic
// pause, hold at every pause exactly the headless flight's state.
TEST_P(WindowAndHeadless, AgreeAtEveryKickPause) {
    (GetParam() == 1 ? form->RadioButton1 : form->RadioButton2)->SetChecked(true);
    form->Button16->Click();
    std::vector<RunState> window;
    plat::Button* const kicks[3] = {form->Button5, form->Button8, form->Button9};
    User user([&] {
        if (!(form->Mission.Paused == 1 && form->Mission.AutoKicks == 1)) return false;
        window.push_back(RunNow(form->Mission));
        if (window.size() == 3) {
            form->ResetMission();
            return true;
        }
        kicks[window.size() - 1]->Click();
        return false;
    });
    form->Button1->Click();
    ASSERT_EQ(window.size(), 3u);

    // The headless flight starts from the program's start state, as the
    // window did.
    std::vector<RunState> headless;
    MissionState flown;
    FlyPlan(flown, ExampleMissions[GetParam() - 1].plan, [&](FlightEvent event, int) {
        if (event == FlightEvent::KickPause) headless.push_back(RunNow(flown));
        return headless.size() < 3;
    });
    ASSERT_EQ(headless.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(window[k] == headless[k]) << "Kick " << k + 2;
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, WindowAndHeadless, ::testing::Values(1, 2));

// A Kick 2 fired before its date takes the click's date; the run still
// pauses at the planned date, and the travel time is measured anew there.
TEST_F(MissionRun, ManualKickBeforeItsDate) {
    int stage = 0;
    std::string manualText;
    long double clickJD = 0;
    User user([&] {
        if (stage == 0 && form->Mission.FrameCount >= 800 * 100) {
            clickJD = form->Mission.SimJD;
            form->Button5->Click();
            manualText = form->Edit3->Text();
            ++stage;
        } else if (stage == 1 && form->Mission.Paused == 1) {
            EXPECT_EQ(form->Mission.AutoKicks, 1);
            EXPECT_EQ(form->Edit3->Text(), "301 Tage");
            form->ResetMission();
            return true;
        }
        return false;
    });
    form->Button1->Click();
    ASSERT_EQ(stage, 1);
    const double startJD = DateToJD(7, 9, 1975);
    EXPECT_EQ(manualText, std::to_string(std::llrint(clickJD - startJD)) + " Tage");
    EXPECT_EQ(form->DateTimePicker2->GetDate(), JDToPickerDate(static_cast<double>(clickJD)));
    EXPECT_EQ(form->Mission.Kick2DoneJD, static_cast<double>(clickJD));
    EXPECT_GE(clickJD, startJD + 100);
}

TEST_F(MissionRun, TooSmallKickShowsTheNoticeAndStartsNothing) {
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {{"2461", true}, {"3153,09", true}, {"3153,1", false}};
    for (const auto& c : cases) {
        form->Edit7->SetText(c.text);
        bool ran = false;
        User user([&] {
            if (form->Mission.FrameCount == 0) return false;
            ran = true;
            EXPECT_TRUE(form->Label16->Visible()) << c.text;
            form->Button2->Click();  // "Ende"
            return true;
        });
        form->Button1->Click();
        EXPECT_EQ(form->Panel10->Visible(), c.refused) << c.text;
        EXPECT_EQ(ran, !c.refused) << c.text;
        EXPECT_EQ(form->Mission.StopRun, 1) << c.text;
        if (c.refused) {
            EXPECT_FALSE(form->Label16->Visible()) << c.text;
        }
    }
    EXPECT_TRUE(errors.empty());
}

// A run that reaches the end of the calendar stops as an ended run does:
// nothing left to pause or continue, Kick 1 ready for a new start.
TEST_F(MissionRun, TheEndOfTheCalendarStopsTheRun) {
    form->Button16->Click();
    User user([&] {
        if (form->Mission.FrameCount == 0) return false;
        form->Mission.SimJD = RunEndJD - 10 * FrameDays;
        return true;
    });
    form->Button1->Click();
    EXPECT_EQ(form->Mission.StopRun, 1);
    EXPECT_EQ(form->Mission.Paused, 0);
    EXPECT_GE(form->Mission.SimJD, RunEndJD);
    EXPECT_FALSE(form->Button3->Visible());
    EXPECT_FALSE(form->Button4->Visible());
    EXPECT_TRUE(form->Button1->Visible() && form->Button1->Enabled());
    form->Edit7->SetText("2461");
    form->Button1->Click();  // a new start shows "Pause" again
    EXPECT_TRUE(form->Button3->Visible());
}

// The speed bar sets a pace in simulated days per real second, the same on
// every machine fast enough for it: one day at its start, twice as many
// every eighth of the bar. A slow pace sleeps instead of keeping a core busy.
TEST_F(MissionRun, TheSpeedBarSetsThePace) {
    form->Button16->Click();
    struct Case {
        int position;
        double daysPerSecond;
    } cases[] = {{0, 1}, {125, 2}, {375, 8}};
    for (const Case& c : cases) {
        form->ScrollBar1->SetPosition(c.position);
        PaceClock clock([this] { return static_cast<double>(form->Mission.SimJD); },
                        [this] { form->ResetMission(); });
        form->Button1->Click();
        EXPECT_GT(clock.pace, c.daysPerSecond / 2) << c.position;
        EXPECT_LT(clock.pace, c.daysPerSecond * 2) << c.position;
        EXPECT_LT(clock.cpuShare, 0.5) << c.position;
    }
}

// A bad number ends the handler where it is read, before it has changed
// anything: no check mark, the pause kept, the focus in the value's box. A
// valid value then fires the kick.
TEST_F(MissionRun, BadIncrementTexts) {
    form->Button16->Click();
    form->Edit7->SetText("37,2,0");
    form->Button1->Click();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "'37,2,0' ist kein gültiger Gleitkommawert\nDas Feld für Kick 1 (\u0394v in m/s) "
              "enthält keine Zahl: Bitte nur eine Zahl wie 2941 oder -2354,5 eintragen.");
    EXPECT_FALSE(form->Label16->Visible());
    EXPECT_EQ(form->Edit4->Text(), std::string(9, ' '));  // the resets before the reading are done
    EXPECT_FALSE(form->Panel10->Visible());
    EXPECT_EQ(form->Widget()->focusWidget(), form->Edit7->Widget());

    struct Case {
        plat::Edit* box;
        plat::Button* kick;
        plat::Label* mark;
        const char* bad;
        const char* good;
        const char* explained;
    } cases[] = {{form->Edit8, form->Button5, form->Label17, "", "2941",
                  "Das Feld für Kick 2 (\u0394v in m/s) ist leer: Bitte eine Zahl eintragen, zum "
                  "Beispiel 2941."},
                 {form->Edit9, form->Button8, form->Label18, "abc", "-2354",
                  "Das Feld für Kick 3 (\u0394v in m/s) enthält keine Zahl: Bitte nur eine Zahl "
                  "wie 2941 oder -2354,5 eintragen."},
                 {form->Edit10, form->Button9, form->Label19, "-2800.5", "-2800",
                  "Das Feld für Kick 4 (\u0394v in m/s) enthält keine Zahl: Bitte nur eine Zahl "
                  "wie 2941 oder -2354,5 eintragen."}};
    for (const Case& c : cases) {
        form->Mission.ProbeVX = 1000;
        form->Mission.ProbeVY = 0;
        form->Button3->Click();  // paused
        const long double earthGM = form->Mission.BodyGM[Earth];
        c.box->SetText(c.bad);
        c.kick->Click();
        EXPECT_EQ(errors.back(),
                  std::string("'") + c.bad + "' ist kein gültiger Gleitkommawert\n" + c.explained);
        EXPECT_FALSE(c.mark->Visible()) << c.bad;
        EXPECT_EQ(form->Mission.Paused, 1) << c.bad;
        EXPECT_TRUE(form->Button4->Visible() && !form->Button3->Visible()) << c.bad;
        EXPECT_EQ(form->Mission.ProbeVX, 1000) << c.bad;
        EXPECT_EQ(form->Widget()->focusWidget(), c.box->Widget()) << c.bad;
        EXPECT_EQ(form->Mission.BodyGM[Earth], earthGM)
            << c.bad;  // a refused Kick 3 leaves the Earth's gravity off
        c.box->SetText(c.good);
        c.kick->Click();
        EXPECT_TRUE(c.mark->Visible()) << c.good;
        EXPECT_EQ(form->Mission.Paused, 0) << c.good;
        EXPECT_NE(form->Mission.ProbeVX, 1000) << c.good;
    }
    EXPECT_EQ(errors.size(), 4u);
}

// The readouts change only in a frame after the date text changed.
TEST_F(MissionRun, ReadoutsOnANewDate) {
    ComputePlanets(form->Mission, DateToJD(1, 1, 2000));
    form->Mission.ProbeX = form->Mission.BodyX[Mars] + 1234567890.0L;
    form->Mission.ProbeY = form->Mission.BodyY[Mars];
    form->Mission.ProbeVX = 24000.4L;
    form->Mission.ProbeVY = 0;
    form->Mission.BodyGM[Sun] = form->Mission.BodyGM[Mars] = 0;
    form->Mission.ReadoutDue = 0;
    form->Edit4->SetText("alt");
    IntegrateProbeFrame(form->Mission);
    form->ShowProbeFrame();
    EXPECT_EQ(form->Edit4->Text(), "alt");
    form->Mission.ReadoutDue = 1;
    IntegrateProbeFrame(form->Mission);
    form->ShowProbeFrame();
    EXPECT_EQ(form->Edit4->Text(), "24000");
    EXPECT_EQ(form->Edit5->Text(), "1,240 Mill");  // two frames of 108 s at 24 km/s
    EXPECT_EQ(form->Mission.ReadoutDue, 0);
    const std::string earth = form->Edit15->Text();
    EXPECT_EQ(earth.substr(earth.size() - 5), " Mill");
    EXPECT_NE(earth.find(','), std::string::npos);
}

// The date box shows the planets' date; a new date, and only a new one,
// makes the next frame rewrite the readouts.
TEST_F(MissionRun, TheDateBoxFollowsThePlanets) {
    form->Button16->Click();
    form->RadioButton2->SetChecked(true);
    const std::string start = form->Edit1->Text();
    EXPECT_EQ(form->Edit6->Text(), start);
    form->Mission.ReadoutDue = 0;
    form->UpDown1->SetPosition(form->UpDown1->Position());  // the same date once more
    form->UpDown1Click();
    EXPECT_EQ(form->Edit6->Text(), start);
    EXPECT_EQ(form->Mission.ReadoutDue, 0);
    form->UpDown3->SetPosition(form->UpDown3->Position() + 1);
    form->UpDown3Click();
    EXPECT_NE(form->Edit6->Text(), start);
    EXPECT_EQ(form->Edit6->Text(), form->Edit1->Text());
    EXPECT_EQ(form->Mission.ReadoutDue, 1);
}

// Closing the window during a run ends it; a second Start inside a run runs
// its own loop, and the first ends with it.
TEST_F(MissionRun, SecondStartAndClosing) {
    int starts = 0, closedAt = -1;
    User user([&] {
        if (starts == 0 && form->Mission.FrameCount >= 100) {
            ++starts;
            // The click comes as an event, like the user's.
            QTimer::singleShot(0, [&] { form->Button1->Click(); });
            return false;
        }
        if (starts == 1 && form->Mission.FrameCount >= 200) {
            closedAt = form->Mission.FrameCount;
            form->Close();
            return true;
        }
        return false;
    });
    form->Button1->Click();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(form->Mission.StopRun, 1);
    EXPECT_EQ(form->Mission.Paused, 0);
    EXPECT_EQ(form->Mission.FrameCount, closedAt);  // both loops ended at the pass of the closing
}

}  // namespace
