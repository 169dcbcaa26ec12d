// The window as a user meets it: start state, throws with their readouts,
// range and impact mark, stopping, pausing, the information screen, and a
// bad speed text.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <climits>
#include <cmath>
#include <utility>

#include "../near.h"
#include "../pace_clock.h"
#include "platform/format.h"
#include "window_fixture.h"

namespace radedi {
namespace {

constexpr plat::Rgb kYellow{255, 255, 0};
const std::string kBlankRange(27, ' ');

bool AlignedRight(plat::Edit* edit) {
    return static_cast<QLineEdit*>(edit->Widget())->alignment() & Qt::AlignRight;
}

using WindowTest = RadediWindowTest;

TEST_F(WindowTest, StartsReadyToThrow) {
    QApplication::processEvents();
    EXPECT_TRUE(form->Button1->Focused());
    EXPECT_FALSE(form->Button3->Enabled());
    EXPECT_TRUE(form->Button3->Visible());
    EXPECT_FALSE(form->Button4->Visible());
    EXPECT_EQ(form->Edit1->Text(), "20000");
    EXPECT_EQ(form->Edit4->Text(), "400");
    for (plat::Edit* readout : {form->Edit2, form->Edit3, form->Edit5}) {
        EXPECT_EQ(readout->Text(), "");
        EXPECT_TRUE(AlignedRight(readout)) << readout->Name();
    }
    EXPECT_FALSE(AlignedRight(form->Edit1));
    EXPECT_EQ(form->Label1->Caption(), "");
    EXPECT_TRUE(form->RadioButton3->Checked());
    EXPECT_TRUE(form->RadioButton1->Checked());
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_EQ(form->Throw.StartSpeed, 20000.0L / 3.6L);
    EXPECT_EQ(form->View.EarthSize, 360);
    EXPECT_TRUE(form->View.TrailOn);
    // The Earth picture: a globe on black, its centre at 320, 240.
    EXPECT_EQ(Screen(141, 61), (plat::Rgb{0, 0, 0}));
    EXPECT_NE(Screen(320, 240), (plat::Rgb{0, 0, 0}));
}

TEST_F(WindowTest, StartValuesLandWithRangeReadoutsAndImpactMark) {
    Throw("20000");
    EXPECT_EQ(errors, std::vector<std::string>{});
    ASSERT_EQ(TestThrowEnd(form->Throw), ThrowEnd::Landed);
    EXPECT_EQ(beeps, 1);
    // The range is the arc along the ground to where the body came down,
    // and the readouts its last distance and speed.
    const std::string range = form->Label1->Caption();
    ASSERT_EQ(range.rfind("Wurfweite = ", 0), 0u) << range;
    const long double theta = std::atan2(form->Throw.PosX, form->Throw.PosY);
    EXPECT_NEAR_EXTENDED(plat::StrToFloat(range.substr(12, range.size() - 15)),
                         EarthRadius / 1000 * std::fabs(theta), std::fabs(theta) + 0.5L);
    EXPECT_FALSE(form->Button3->Enabled());
    EXPECT_TRUE(form->Button3->Visible());
    EXPECT_NEAR_EXTENDED(plat::StrToFloat(form->Edit3->Text()), 6378.0L, 1.0L);
    EXPECT_NEAR_EXTENDED(plat::StrToFloat(form->Edit2->Text()), form->Throw.Speed * 3.6L, 0.5L);
    EXPECT_NEAR_EXTENDED(plat::StrToFloat(form->Edit5->Text()), form->Throw.Speed, 0.5L);

    // Sixteen rays of ten pixels around the landing point, on the Earth's
    // edge, on the screen only.
    const int cx = PixelColumn(form->Throw.PosX, form->View.PixelsPerMetre),
              cy = PixelRow(form->Throw.PosY, form->View.EarthSize, form->View.PixelsPerMetre);
    EXPECT_NEAR(std::hypot(cx - 320.0, cy - 240.0), 180.0, 1.5);
    for (auto [dx, dy] : {std::pair{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {7, 7}})
        EXPECT_EQ(Screen(cx + dx, cy + dy), kYellow) << dx << "," << dy;
    int yellowOnScreen = 0, yellowInPicture = 0;
    for (int y = cy - 12; y <= cy + 12; ++y)
        for (int x = cx - 12; x <= cx + 12; ++x) {
            yellowOnScreen += Screen(x, y) == kYellow;
            yellowInPicture += form->View.WorkBitmap.At(x, y) == kYellow;
        }
    EXPECT_GT(yellowOnScreen, 100);
    EXPECT_EQ(yellowInPicture, 0);
}

TEST_F(WindowTest, FirstReadoutsComeAfterTwoHundredSteps) {
    form->ScrollBar1->SetPosition(50);  // slow steps, so the checks come close to their times
    std::string early = "unset", late = "unset";
    At(20.0L, [&] { early = form->Edit3->Text(); });
    At(40.0L, [&] { late = form->Edit3->Text(); });
    Throw("27600", 60.0L);
    EXPECT_EQ(early, "");
    EXPECT_EQ(late, "6778");
    EXPECT_EQ(form->Label1->Caption(), kBlankRange);  // ended by time: no range
    EXPECT_TRUE(form->Button3->Enabled());
    EXPECT_EQ(beeps, 0);
}

// "Pause" takes effect at the next step; once the simulated time has moved
// on from the click, the throw is waiting.
TEST_F(WindowTest, EndWhilePausedEndsTheThrowAndClosesTheWindow) {
    long double pausedAfter = 0;
    At(100.0L, [&] {
        form->Button3->Click();
        EXPECT_TRUE(form->Throw.Paused);
        EXPECT_TRUE(form->Button4->Visible());
        EXPECT_FALSE(form->Button3->Visible());
        pausedAfter = form->Throw.SimTime + form->Throw.TimeStep;
        At(pausedAfter, [&] { form->Button2->Click(); });
    });
    Throw("27600");
    EXPECT_EQ(form->Throw.SimTime, StopTime);  // no step after the stop
    EXPECT_FALSE(form->Throw.Paused);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->Label1->Caption(), kBlankRange);
    EXPECT_GT(pausedAfter, 100.0L);
}

TEST_F(WindowTest, HeightChangeDuringAPauseEndsTheThrowOnWeiter) {
    long double waitingAt = 0;
    At(100.0L, [&] {
        form->Button3->Click();
        At(form->Throw.SimTime + form->Throw.TimeStep, [&] {
            waitingAt = form->Throw.SimTime;
            form->ScrollBar2->SetPosition(500);
            EXPECT_EQ(form->Edit4->Text(), "500");
            EXPECT_EQ(form->Throw.SimTime, StopTime);
            EXPECT_TRUE(form->Throw.Paused);  // still waiting
            QTimer::singleShot(0, context.get(), [&] { form->Button4->Click(); });
        });
    });
    Throw("27600");
    EXPECT_GT(waitingAt, 100.0L);
    EXPECT_EQ(form->Throw.SimTime, StopTime);  // Weiter ended the throw without a step
    EXPECT_FALSE(form->Throw.Paused);
    EXPECT_TRUE(form->Button3->Visible());
    EXPECT_FALSE(form->Button4->Visible());
    EXPECT_EQ(form->Label1->Caption(), kBlankRange);
    EXPECT_EQ(form->Shape1->Top(), 46 - 4);  // 500 km are 14.1 pixels at 360
}

TEST_F(WindowTest, ZoomClickDuringAThrowEndsItWithoutRange) {
    At(100.0L, [&] { form->RadioButton5->SetChecked(true); });
    Throw("27600");
    EXPECT_EQ(form->Throw.SimTime, StopTime);
    EXPECT_EQ(form->Label1->Caption(), kBlankRange);
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(form->Button3->Enabled());
    EXPECT_EQ(form->View.EarthSize, 90);
    EXPECT_EQ(form->Image1->Left(), 275);
    EXPECT_EQ(form->Shape1->Top(), 53);
    // The view was made anew: no trail in the picture or on the screen. The
    // snapshot was taken before the start marker moved to its new place.
    const plat::Rect markers{316, 45, 324, 61};
    for (int y = 0; y < ViewHeight; ++y)
        for (int x = 0; x < ViewWidth; ++x) {
            ASSERT_EQ(form->View.WorkBitmap.At(x, y), form->View.BackBitmap.At(x, y))
                << x << "," << y;
            if (!markers.Contains(x, y)) {
                ASSERT_EQ(Screen(x, y), form->View.BackBitmap.At(x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(form->View.BackBitmap.At(320, 49), (plat::Rgb{128, 128, 128}));
    EXPECT_EQ(Screen(320, 57), (plat::Rgb{128, 128, 128}));
}

// Pixels where the picture differs from the clean background, and whether
// all of them lie in the 8 x 8 box of the marker at (px, py).
struct Difference {
    int count = 0;
    bool insideMarker = true;
};
Difference FromBackground(const plat::Bitmap& picture, const plat::Bitmap& background, int px,
                          int py) {
    Difference d;
    for (int y = 0; y < ViewHeight; ++y)
        for (int x = 0; x < ViewWidth; ++x) {
            if (picture.At(x, y) == background.At(x, y)) continue;
            ++d.count;
            d.insideMarker =
                d.insideMarker && x >= px - 4 && x < px + 4 && y >= py - 4 && y < py + 4;
        }
    return d;
}

TEST_F(WindowTest, OhneSpurDuringAThrowErasesTheTrailAtOnce) {
    Difference before, after, screen, later;
    const ViewState& view = form->View;
    At(300.0L, [&] {
        before = FromBackground(view.WorkBitmap, view.BackBitmap, view.MarkerPx, view.MarkerPy);
        form->RadioButton2->SetChecked(true);
        after = FromBackground(view.WorkBitmap, view.BackBitmap, view.MarkerPx, view.MarkerPy);
        screen =
            FromBackground(form->Panel1->Surface(), view.BackBitmap, view.MarkerPx, view.MarkerPy);
        At(600.0L, [&] {
            later = FromBackground(view.WorkBitmap, view.BackBitmap, view.MarkerPx, view.MarkerPy);
            form->Throw.SimTime = StopTime;
        });
    });
    Throw("27600");
    EXPECT_FALSE(form->View.TrailOn);
    EXPECT_FALSE(before.insideMarker);  // a trail and the disc at the start point
    EXPECT_GT(before.count, 100);
    EXPECT_TRUE(after.insideMarker);  // only the marker, kept for the next drawing
    EXPECT_GT(after.count, 20);
    EXPECT_EQ(screen.count, 0);       // the screen shows the clean drawing area
    EXPECT_TRUE(later.insideMarker);  // the marker moves on without a trail
    EXPECT_GT(later.count, 20);
}

TEST_F(WindowTest, BadSpeedTextIsReportedAndChangesNothingElse) {
    Throw("20000");
    const std::string range = form->Label1->Caption(), distance = form->Edit3->Text();
    const plat::Bitmap picture = form->View.WorkBitmap;
    const long double x = form->Throw.PosX, time = form->Throw.SimTime,
                      speed = form->Throw.StartSpeed;

    for (const char* bad : {"abc", "", "20000.5"}) {
        errors.clear();
        form->Edit1->SetText(bad);
        form->Button1->Click();
        EXPECT_EQ(errors, std::vector<std::string>{"'" + std::string(bad) +
                                                   "' ist kein gültiger Gleitkommawert"});
        EXPECT_EQ(form->Label1->Caption(), kBlankRange);
        EXPECT_TRUE(form->Button3->Enabled());
        EXPECT_TRUE(form->Button3->Visible());
        EXPECT_FALSE(form->Button4->Visible());
        EXPECT_EQ(form->Edit3->Text(), distance);
        EXPECT_EQ(form->Throw.PosX, x);
        EXPECT_EQ(form->Throw.SimTime, time);
        EXPECT_EQ(form->Throw.StartSpeed, speed);
        EXPECT_EQ(beeps, 1);
        bool same = true;
        for (int i = 0; i < ViewWidth * ViewHeight && same; ++i)
            same = picture.Data()[i] == form->View.WorkBitmap.Data()[i];
        EXPECT_TRUE(same);
    }
    EXPECT_NE(range, kBlankRange);
}

// The start height without a mouse: typed in, a height of the bar's range
// moves the bar; anything else leaves the bar, and Start says so and throws
// nothing. The bar's arrow keys move it by single kilometres.
TEST_F(WindowTest, StartHeightTypedOrByArrowKeys) {
    form->Edit4->SetText("750");
    EXPECT_EQ(form->ScrollBar2->Position(), 750);
    for (const char* bad : {"abc", "0", "1001", "7.5", ""}) {
        errors.clear();
        form->Edit4->SetText(bad);
        EXPECT_EQ(form->ScrollBar2->Position(), 750) << bad;
        form->Button1->Click();
        EXPECT_EQ(errors, std::vector<std::string>{"'" + std::string(bad) +
                                                   "' ist keine Starthöhe von 1 bis 1000 km"});
        EXPECT_EQ(form->Label1->Caption(), kBlankRange) << bad;
    }
    form->Edit4->SetText(" 1000 ");
    EXPECT_EQ(form->ScrollBar2->Position(), 1000);
    EXPECT_EQ(form->Edit4->Text(), "1000");
    QTest::keyClick(form->ScrollBar2->Widget(), Qt::Key_Left);
    EXPECT_EQ(form->ScrollBar2->Position(), 999);
    EXPECT_EQ(form->Edit4->Text(), "999");
    QTest::keyClick(form->ScrollBar2->Widget(), Qt::Key_Right);
    EXPECT_EQ(form->ScrollBar2->Position(), 1000);
}

TEST_F(WindowTest, StartDuringAThrowRunsANewOneInsideIt) {
    At(100.0L, [&] {
        form->Edit1->SetText("20000");
        form->Button1->Click();  // lands; then the interrupted throw lands too
    });
    Throw("27600");
    EXPECT_EQ(TestThrowEnd(form->Throw), ThrowEnd::Landed);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(form->Label1->Caption(), RangeText(LandingRange(form->Throw)));
}

TEST_F(WindowTest, AbsurdSpeedSaturatesThePixelsAndEndsByTime) {
    form->RadioButton7->SetChecked(true);
    At(200.0L,
       [this] { form->Throw.SimTime = TimeLimit - 1.0L; });  // after the first drawing (600 steps)
    Throw("1e30");
    EXPECT_GT(form->Throw.SimTime, TimeLimit);
    EXPECT_EQ(form->View.MarkerPx, INT_MAX);
    EXPECT_EQ(form->Label1->Caption(), kBlankRange);
    EXPECT_EQ(beeps, 0);
}

TEST_F(WindowTest, InformationScreenComesAndGoesWhileAThrowRuns) {
    long double shownAt = 0, hiddenAt = 0;
    At(100.0L, [&] {
        form->Button5->Click();
        EXPECT_TRUE(form->Panel7->Visible());
        shownAt = form->Throw.SimTime;
        At(shownAt + 50.0L, [&] {
            form->Button6->Click();
            hiddenAt = form->Throw.SimTime;
        });
    });
    // Near the circular speed the body does not land, so the throw lasts
    // until the test's limit however late the clicks come.
    Throw("27600");
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_GE(hiddenAt, shownAt + 50.0L);  // the throw went on behind the information screen
    EXPECT_EQ(TestThrowEnd(form->Throw), ThrowEnd::TimeUp);
}

// The speed bar's throttle keeps its law in real time: at the start position
// 80 a throw of 28000 km/h from 400 km goes once round the Earth (5800 s) in
// about 30 s, and every 20 positions lower the wait per step grows as
// e^((100 - position) / 20) - 1 does. A slow pace sleeps.
TEST_F(RadediWindowTest, TheSpeedBarSetsThePace) {
    const double atStart = 5800.0 / 30.0;
    struct Case {
        int position;
        double secondsPerSecond;
    } cases[] = {{80, atStart},
                 {70, atStart * std::expm1(1.0) / std::expm1(1.5)},
                 {60, atStart * std::expm1(1.0) / std::expm1(2.0)}};
    for (const Case& c : cases) {
        form->ScrollBar1->SetPosition(c.position);
        form->Edit1->SetText("28000");
        PaceClock clock([this] { return static_cast<double>(form->Throw.SimTime); },
                        [this] { form->Throw.SimTime = StopTime; });
        form->Button1->Click();
        EXPECT_GT(clock.pace, c.secondsPerSecond / 2) << c.position;
        EXPECT_LT(clock.pace, c.secondsPerSecond * 2) << c.position;
        EXPECT_LT(clock.cpuShare, 0.5) << c.position;
    }
}

}  // namespace
}  // namespace radedi
