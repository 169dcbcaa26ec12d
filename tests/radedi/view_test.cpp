// The drawing area: zoom levels and placements, the exclusive-or marker and
// the trail that shows through it.
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "../near.h"
#include "window_fixture.h"

namespace radedi {
namespace {

using ViewTest = RadediWindowTest;

TEST_F(ViewTest, ZoomLevelsPlaceTheEarthAndTheStartMarker) {
    struct {
        plat::RadioButton* TForm1::*button;
        int earthSize, imageLeft, markerTop, drawInterval;
        double throttleStep;
    } cases[] = {
        {&TForm1::RadioButton7, 20, 310, 55, 600, 0.016},
        {&TForm1::RadioButton6, 45, 298, 55, 300, 0.008},  // 320 - 22.5, half to even
        {&TForm1::RadioButton5, 90, 275, 53, 160, 0.004},
        {&TForm1::RadioButton4, 180, 230, 50, 80, 0.002},
        {&TForm1::RadioButton3, 360, 140, 45, 40, 0.001},
    };
    for (const auto& c : cases) {
        (form.get()->*c.button)->SetChecked(true);
        EXPECT_EQ(form->View.EarthSize, c.earthSize);
        EXPECT_EQ(form->Image1->Left(), c.imageLeft) << c.earthSize;
        EXPECT_EQ(form->Image1->Top(), 60);
        EXPECT_EQ(form->Image1->Width(), c.earthSize);
        EXPECT_EQ(form->Image1->Height(), c.earthSize);
        EXPECT_EQ(form->Shape1->Left(), 316);
        EXPECT_EQ(form->Shape1->Top(), c.markerTop) << c.earthSize;
        EXPECT_EQ(form->View.DrawInterval, c.drawInterval);
        EXPECT_EQ(form->View.ThrottleStep, c.throttleStep);
        EXPECT_NEAR_EXTENDED(form->View.PixelsPerMetre, c.earthSize / 12740000.0L, 1e-24L);
        EXPECT_EQ(form->Throw.SimTime, StopTime);
        // The snapshot holds the Earth at its new size: the centre is lit,
        // just outside the picture is black.
        EXPECT_NE(form->View.BackBitmap.At(320, 60 + c.earthSize / 2), (plat::Rgb{0, 0, 0}));
        EXPECT_EQ(form->View.BackBitmap.At(c.imageLeft - 2, 60 + c.earthSize / 2),
                  (plat::Rgb{0, 0, 0}));
        EXPECT_EQ(form->View.WorkBitmap.At(320, 60 + c.earthSize / 2),
                  form->View.BackBitmap.At(320, 60 + c.earthSize / 2));
    }
}

TEST_F(ViewTest, HeightScrollBarMovesTheStartMarkerAndEndsAThrow) {
    form->ScrollBar2->SetPosition(1000);
    EXPECT_EQ(form->Edit4->Text(), "1000");
    EXPECT_EQ(form->Throw.SimTime, StopTime);
    EXPECT_EQ(form->Shape1->Top(), 32 - 4);  // 1000 km are 28.3 pixels at 360
}

class MarkerTest : public RadediWindowTest {
  protected:
    void SetUp() override {
        RadediWindowTest::SetUp();
        form->ApplyZoomLevel();
    }
    // Metres of the pixel (px, py) at the current scale.
    long double X(int px) const { return (px - 320) / form->View.PixelsPerMetre; }
    long double Y(int py) const {
        return (form->View.EarthSize / 2.0L + 60 - py) / form->View.PixelsPerMetre;
    }
};

TEST_F(MarkerTest, MarkerDrawnTwiceAtOnePlaceRestoresThePicture) {
    // Over the Earth picture and over the black sky.
    for (auto [px, py] : {std::pair{320, 240}, {100, 600}, {3, 3}}) {
        form->View.TrailOn = false;
        form->View.PrevMarkerPx = px;
        form->View.PrevMarkerPy = py;
        form->DrawMarker(X(px), Y(py));
        EXPECT_EQ(form->View.MarkerPx, px);
        EXPECT_EQ(form->View.MarkerPy, py);
        for (int y = std::max(py - 6, 0); y < py + 6; ++y)
            for (int x = std::max(px - 6, 0); x < px + 6; ++x)
                ASSERT_EQ(form->View.WorkBitmap.At(x, y), form->View.BackBitmap.At(x, y))
                    << x << "," << y;
    }
}

// The first drawing of a throw erases a marker at the start point that was
// never drawn there: an inverted disc stays there.
TEST_F(MarkerTest, FirstDrawingLeavesADiscAtTheStartAndShowsTheMarker) {
    form->View.TrailOn = false;
    form->View.PrevMarkerPx = 100;
    form->View.PrevMarkerPy = 600;
    form->DrawMarker(X(200), Y(600));
    const plat::Rgb white{255, 255, 255}, black{0, 0, 0};
    const struct {
        int x, y;
        plat::Rgb expected;
    } pixels[] = {{200, 600, white}, {196, 600, white},  // the box's left edge belongs to the disc
                  {204, 600, black},                     // its right edge does not
                  {200, 596, white}, {200, 604, black}, {100, 600, white}, {150, 600, black}};
    for (const auto& p : pixels) {
        EXPECT_EQ(form->View.WorkBitmap.At(p.x, p.y), p.expected) << p.x << "," << p.y;
        EXPECT_EQ(Screen(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST_F(MarkerTest, TrailShowsWhiteThroughTheInvertedDiscs) {
    // Three drawings three pixels apart along a row of black sky.
    for (bool trail : {true, false}) {
        form->ApplyZoomLevel();
        form->View.TrailOn = trail;
        form->View.PrevMarkerPx = 100;
        form->View.PrevMarkerPy = 600;
        for (int px : {103, 106, 109}) form->DrawMarker(X(px), Y(600));
        const plat::Rgb lineRow = form->View.WorkBitmap.At(104, 600),
                        rowAbove = form->View.WorkBitmap.At(104, 599);
        const plat::Rgb expected = trail ? plat::Rgb{255, 255, 255} : plat::Rgb{0, 0, 0};
        EXPECT_EQ(lineRow, expected) << trail;
        EXPECT_EQ(rowAbove, (plat::Rgb{0, 0, 0})) << trail;
        EXPECT_EQ(Screen(104, 600), lineRow);
    }
}

TEST_F(MarkerTest, FarAwayPointsSaturateAndDrawNothing) {
    form->View.TrailOn = true;
    form->View.PrevMarkerPx = 320;
    form->View.PrevMarkerPy = 45;
    form->DrawMarker(1e40L, -1e40L);
    EXPECT_EQ(form->View.MarkerPx, INT_MAX);
    EXPECT_EQ(form->View.MarkerPy, INT_MAX);
    form->DrawMarker(std::nanl(""), 1e40L);
    EXPECT_EQ(form->View.MarkerPx, INT_MIN);
    EXPECT_EQ(form->View.MarkerPy, INT_MIN);
}

// A copy of the view draws on its own picture with the original's pen, and
// a reset is a fresh object whose canvas draws on its own picture.
TEST(ViewStateTest, ACopyDrawsOnItsOwnPicture) {
    const plat::Rgb white{255, 255, 255}, black{0, 0, 0};
    ViewState view;
    view.EarthSize = 90;
    view.WorkBitmap = plat::Bitmap(4, 4);
    view.WorkCanvas.penColor = white;
    view.WorkCanvas.penMode = plat::PenMode::Xor;
    view.WorkCanvas.MoveTo(1, 2);

    ViewState copy = view;
    EXPECT_EQ(copy.EarthSize, 90);
    EXPECT_EQ(copy.WorkCanvas.penColor, white);
    EXPECT_EQ(copy.WorkCanvas.penMode, plat::PenMode::Xor);
    EXPECT_EQ(copy.WorkCanvas.PenPos(), (plat::Point{1, 2}));
    copy.WorkCanvas.SetPixel(0, 0, white);
    EXPECT_EQ(copy.WorkBitmap.At(0, 0), white);
    EXPECT_EQ(view.WorkBitmap.At(0, 0), black);

    view = copy;
    view.WorkCanvas.SetPixel(1, 1, white);
    EXPECT_EQ(view.WorkBitmap.At(0, 0), white);
    EXPECT_EQ(view.WorkBitmap.At(1, 1), white);
    EXPECT_EQ(copy.WorkBitmap.At(1, 1), black);

    view = ViewState{};
    EXPECT_EQ(view.EarthSize, 0);
    EXPECT_EQ(view.WorkBitmap.Width(), 0);
    EXPECT_EQ(view.WorkCanvas.penColor, black);
    EXPECT_EQ(view.WorkCanvas.penMode, plat::PenMode::Copy);
    view.WorkBitmap = plat::Bitmap(2, 2);
    view.WorkCanvas.SetPixel(1, 1, white);
    EXPECT_EQ(view.WorkBitmap.At(1, 1), white);
}

}  // namespace
}  // namespace radedi
