#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <limits>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"

using namespace tramonta;

namespace {

constexpr plat::Rgb Aqua{0, 255, 255};
constexpr plat::Rgb MarsRed{255, 128, 128};
constexpr plat::Rgb WindowGrey{69, 69, 69};
constexpr plat::Rgb Trail{210, 210, 0};

TEST(OrbitPixel, Mapping) {
    struct Case {
        long double x, y;
        int column, row;
    } cases[] = {
        {0, 0, 338, 375},
        {1.496e11L, 0, 538, 375},
        {0, 1.496e11L, 338, 175},
        {-1.496e11L, -1.496e11L, 138, 575},
        {1.496e11L * 0.0025L, 0, 338, 375},  // half a pixel: ties go to the even column
        {1e30L, -1e30L, 2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        const plat::Point p = MapToOrbitPixel(c.x, c.y);
        EXPECT_EQ(p.x, c.column) << double(c.x) << "," << double(c.y);
        EXPECT_EQ(p.y, c.row) << double(c.x) << "," << double(c.y);
    }
}

TEST_F(MainWindowTest, StartsOnTheInformationPageWithItsStartState) {
    EXPECT_TRUE(form->Panel7->Visible());
    for (plat::Control* hidden : std::initializer_list<plat::Control*>{
             form->Label16, form->Label17, form->Label18, form->Label19, form->Button4,
             form->Panel10, form->Panel5, form->Image5}) {
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    }
    EXPECT_TRUE(form->Button3->Visible());
    EXPECT_EQ(form->Mission.BodyGM[Sun], GMSun);
    EXPECT_EQ(form->Mission.BodyGM[Earth], 0);
    EXPECT_EQ(form->Mission.BodyGM[Mars], GMMars);
    EXPECT_EQ(form->Mission.BodyX[Sun], 0);
    EXPECT_EQ(form->Mission.BodyY[Sun], 0);
    // The page hides the view: the screen shows the info panel's grey.
    EXPECT_EQ(Screen(30, 690), (plat::Rgb{112, 112, 112}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, SimulationButtonShowsTheOrbitView) {
    form->Button16->Click();
    EXPECT_FALSE(form->Panel7->Visible());
    EXPECT_EQ(Screen(338, 375), (plat::Rgb{254, 254, 0}));  // the Sun
    EXPECT_EQ(Screen(10, 10), (plat::Rgb{0, 0, 0}));
    form->Button12->Click();
    EXPECT_TRUE(form->Panel7->Visible());
}

// What the program writes, the readouts, the mission's title and the
// planets' name tags, takes no typing; the mission's inputs do, the kicks'
// speed changes as numbers.
TEST_F(MainWindowTest, OnlyTheInputsTakeTyping) {
    const std::vector<std::pair<plat::Edit*, bool>> edits = {
        {form->Edit1, true},   {form->Edit3, true},  {form->Edit4, true},  {form->Edit5, true},
        {form->Edit6, true},   {form->Edit13, true}, {form->Edit14, true}, {form->Edit15, true},
        {form->Edit16, true},  {form->Edit17, true}, {form->Edit18, true}, {form->Edit19, true},
        {form->Edit20, true},  {form->Edit7, false}, {form->Edit8, false}, {form->Edit9, false},
        {form->Edit10, false}, {form->Edit21, false}};
    for (const auto& [edit, readOnly] : edits) {
        const auto* box = qobject_cast<const QLineEdit*>(edit->Widget());
        ASSERT_NE(box, nullptr) << edit->Name();
        EXPECT_EQ(box->isReadOnly(), readOnly) << edit->Name();
        // The kicks' speed changes take numbers, and a touch keyboard's digits.
        const bool numeric = !readOnly && edit != form->Edit21;
        EXPECT_EQ(box->inputMethodHints().testFlag(Qt::ImhFormattedNumbersOnly), numeric)
            << edit->Name();
    }
}

TEST_F(MainWindowTest, DaySpinnerMovesThePlanetsAndTheDate) {
    form->Button16->Click();
    EXPECT_EQ(form->Edit1->Text(), "07.09.1975");  // example mission 1
    // A real click on the day spinner's upper arrow.
    QWidget* spinner = form->UpDown3->Widget();
    QTest::mouseClick(spinner->childAt(spinner->width() / 2, 4), Qt::LeftButton);
    EXPECT_EQ(form->Edit1->Text(), "08.09.1975");
    EXPECT_EQ(form->Edit6->Text(), "08.09.1975");
    EXPECT_EQ(form->Mission.StartJD, DateToJD(8, 9, 1975));
    const plat::Point earth =
        MapToOrbitPixel(form->Mission.BodyX[Earth], form->Mission.BodyY[Earth]);
    const plat::Point mars = MapToOrbitPixel(form->Mission.BodyX[Mars], form->Mission.BodyY[Mars]);
    EXPECT_EQ(form->View.EarthPx, earth.x);
    EXPECT_EQ(form->View.MarsPy, mars.y);
    // Rings: outlines with a window-grey inside.
    EXPECT_EQ(Screen(form->View.EarthPx - 4, form->View.EarthPy), Aqua);
    EXPECT_EQ(Screen(form->View.EarthPx, form->View.EarthPy), WindowGrey);
    EXPECT_EQ(Screen(form->View.MarsPx - 3, form->View.MarsPy), MarsRed);
    // The labels stand beside the rings.
    EXPECT_TRUE(form->Edit19->Visible());
    EXPECT_EQ(form->Edit19->Left(), form->View.EarthPx + 9);
    EXPECT_EQ(form->Edit20->Top(), form->View.MarsPy + 7);
    EXPECT_EQ(form->Edit18->Left(), 304);
}

TEST_F(MainWindowTest, SpinnersCarryAndBeep) {
    struct Case {
        int day, month, year;
        plat::UpDown* tramonta::TForm1::*spinner;
        bool up;
        const char* want;
        int beeps;
    } cases[] = {
        {1, 3, 2000, &TForm1::UpDown3, false, "29.02.2000", 1},
        {1, 3, 1999, &TForm1::UpDown3, false, "28.02.1999", 1},
        {31, 12, 1999, &TForm1::UpDown3, true, "01.01.2000", 0},
        {31, 1, 2001, &TForm1::UpDown2, true, "01.03.2001", 0},
        {29, 2, 2000, &TForm1::UpDown1, true, "01.03.2001", 0},
        {15, 6, 2096, &TForm1::UpDown1, true, "15.06.2096", 0},   // the year spinner stops
        {31, 12, 2096, &TForm1::UpDown3, true, "31.12.2096", 0},  // so do day and month
        {15, 12, 2096, &TForm1::UpDown2, true, "31.12.2096", 0},
        {1, 1, 1950, &TForm1::UpDown3, false, "01.01.1950", 0},
    };
    for (const auto& c : cases) {
        beeps = 0;
        form->UpDown3->SetPosition(c.day);
        form->UpDown2->SetPosition(c.month);
        form->UpDown1->SetPosition(c.year);
        plat::UpDown* spinner = form.get()->*c.spinner;
        c.up ? spinner->ClickUp() : spinner->ClickDown();
        EXPECT_EQ(form->Edit1->Text(), c.want);
        EXPECT_EQ(form->Edit6->Text(), c.want);
        EXPECT_EQ(beeps, c.beeps) << c.want;
    }
}

TEST_F(MainWindowTest, PickersAndStartTextAsJulianDays) {
    form->ReadDateInput(TForm1::Kick2Picker);
    form->ReadDateInput(TForm1::Kick3Picker);
    form->ReadDateInput(TForm1::Kick4Picker);
    EXPECT_EQ(form->Mission.Kick2JD, DateToJD(4, 7, 1976));  // example mission 1
    EXPECT_EQ(form->Mission.Kick3JD, DateToJD(27, 7, 1977));
    EXPECT_EQ(form->Mission.Kick4JD, DateToJD(21, 5, 1978));
    form->Edit1->SetText("7.9.1975");
    form->ReadDateInput(TForm1::StartDateText);
    EXPECT_EQ(form->UpDown3->Position(), 7);
    EXPECT_EQ(form->UpDown2->Position(), 9);
    EXPECT_EQ(form->UpDown1->Position(), 1975);
    form->Edit1->SetText("31.02.1975");
    plat::Dispatch([&] { form->ReadDateInput(TForm1::StartDateText); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "'31.02.1975' ist kein gültiges Datum");
    EXPECT_EQ(form->UpDown3->Position(), 7);
}

TEST_F(MainWindowTest, TrailDrawingAndItsSwitch) {
    const auto trailAt = [&](int x, int y) { return form->TrailBitmap->At(x, y) == Trail; };
    form->TrailCanvas->penColor = Trail;
    form->View.ProbePx = 100;
    form->View.ProbePy = 100;
    form->CheckBox1Click();  // the pen goes to the probe without drawing
    form->Mission.ProbeX = (150 - 338) * 1.496e11L / 200;
    form->Mission.ProbeY = (375 - 100) * 1.496e11L / 200;
    form->ExtendTrail();
    EXPECT_EQ(form->View.ProbePx, 150);
    EXPECT_TRUE(trailAt(100, 100));
    EXPECT_TRUE(trailAt(149, 100));
    EXPECT_FALSE(trailAt(150, 100));  // line-to leaves out its end pixel
    // Without the trail the dot moves but no line is added, and switching it
    // on again draws nothing across the gap.
    form->CheckBox1->SetChecked(false);
    form->Mission.ProbeX = (200 - 338) * 1.496e11L / 200;
    form->ExtendTrail();
    EXPECT_FALSE(trailAt(170, 100));
    form->CheckBox1->SetChecked(true);
    form->Mission.ProbeX = (220 - 338) * 1.496e11L / 200;
    form->ExtendTrail();
    EXPECT_FALSE(trailAt(170, 100));
    EXPECT_TRUE(trailAt(210, 100));
    // "Spur Löschen" clears the picture and keeps the pen where it was.
    form->Button7Click();
    EXPECT_FALSE(trailAt(210, 100));
    EXPECT_EQ(form->TrailCanvas->PenPos(), (plat::Point{220, 100}));
}

TEST_F(MainWindowTest, RedrawShowsTrailRingsAndProbeDot) {
    form->Button16->Click();
    form->PlaceBodyLabels(false);  // as a run does: the labels would cover the new rings
    ComputePlanets(form->Mission, DateToJD(7, 9, 1975));
    form->View.ProbePx = 400;
    form->View.ProbePy = 300;
    form->TrailBitmap->Set(420, 320, Trail);
    form->RedrawOrbitView();
    EXPECT_EQ(Screen(420, 320), Trail);
    EXPECT_EQ(Screen(400, 300), MarsRed);  // the almost solid probe dot
    EXPECT_EQ(Screen(form->View.EarthPx + 3, form->View.EarthPy), Aqua);
    // Before any frame the probe dot sits at the corner, cut off by the edge.
    form->View.ProbePx = 0;
    form->View.ProbePy = 0;
    form->RedrawOrbitView();
    EXPECT_EQ(Screen(0, 0), MarsRed);
}

}  // namespace

namespace {

// However the screen came to differ from the trail picture (new trail, a
// repaint where the mission panel folded away, old rings), a redraw leaves
// the picture everywhere but under the rings and the dot.
TEST_F(MainWindowTest, RedrawLeavesTheTrailPictureEverywhere) {
    form->Button16->Click();
    form->PlaceBodyLabels(false);
    form->RedrawOrbitView();
    form->TrailCanvas->penColor = Trail;
    for (int step = 1; step <= 40; ++step) {
        form->Mission.ProbeX = (100 + 13 * step - 338) * 1.496e11L / 200;
        form->Mission.ProbeY = (375 - 60 - 7 * step) * 1.496e11L / 200;
        form->ExtendTrail();
        if (step == 20) form->RedrawOrbitView();
    }
    form->Panel8MouseMove();   // unfold over the view ...
    form->FoldMissionPanel();  // ... and fold: the uncovered part repaints, then the redraw
    ComputePlanets(form->Mission, DateToJD(1, 6, 1976));
    form->RedrawOrbitView();
    const auto inBox = [](int x, int y, int cx, int cy, int r) {
        return x >= cx - r && x < cx + r && y >= cy - r && y < cy + r;
    };
    int differing = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 700; ++x) {
            if (inBox(x, y, form->View.EarthPx, form->View.EarthPy, 4) ||
                inBox(x, y, form->View.MarsPx, form->View.MarsPy, 3) ||
                inBox(x, y, form->View.ProbePx, form->View.ProbePy, 2))
                continue;
            if (form->Surface().At(x, y) != form->TrailBitmap->At(x, y)) ++differing;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(form->Surface().At(form->View.ProbePx, form->View.ProbePy), MarsRed);
}

}  // namespace

namespace {

// A probe far beyond the view saturates its pixel; nothing is drawn for it,
// and the trail comes back when the probe does.
TEST_F(MainWindowTest, FarAwayProbeDrawsNothing) {
    form->Button16->Click();
    form->TrailCanvas->penColor = Trail;
    form->View.ProbePx = 300;
    form->View.ProbePy = 300;
    form->CheckBox1Click();
    const plat::Bitmap before = *form->TrailBitmap;
    form->Mission.ProbeX = 1e30L;
    form->Mission.ProbeY = -1e30L;
    form->ExtendTrail();
    EXPECT_EQ(form->View.ProbePx, std::numeric_limits<int>::max());
    EXPECT_EQ(form->View.ProbePy, std::numeric_limits<int>::max());
    form->RedrawOrbitView();
    form->PlotZoomPoint();
    int changed = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 700; ++x) changed += form->TrailBitmap->At(x, y) != before.At(x, y);
    // Only the line's stretch from (300, 300) to the edge of the view.
    EXPECT_GT(changed, 0);
    EXPECT_LE(changed, 400);
    form->Mission.ProbeX = (320 - 338) * 1.496e11L / 200;
    form->Mission.ProbeY = (375 - 320) * 1.496e11L / 200;
    form->ExtendTrail();
    EXPECT_EQ(form->View.ProbePx, 320);
    EXPECT_EQ(form->TrailCanvas->PenPos(), (plat::Point{320, 320}));
}

}  // namespace
