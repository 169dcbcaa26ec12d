// The drawing area: zoom levels and placements, the exclusive-or marker and
// the trail that shows through it.
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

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
        EXPECT_EQ(EarthSize, c.earthSize);
        EXPECT_EQ(form->Image1->Left(), c.imageLeft) << c.earthSize;
        EXPECT_EQ(form->Image1->Top(), 60);
        EXPECT_EQ(form->Image1->Width(), c.earthSize);
        EXPECT_EQ(form->Image1->Height(), c.earthSize);
        EXPECT_EQ(form->Shape1->Left(), 316);
        EXPECT_EQ(form->Shape1->Top(), c.markerTop) << c.earthSize;
        EXPECT_EQ(DrawInterval, c.drawInterval);
        EXPECT_EQ(ThrottleStep, c.throttleStep);
        EXPECT_NEAR(PixelsPerMetre, c.earthSize / 12740000.0L, 1e-24L);
        EXPECT_EQ(SimTime, StopTime);
        // The snapshot holds the Earth at its new size: the centre is lit,
        // just outside the picture is black.
        EXPECT_NE(BackBitmap.At(320, 60 + c.earthSize / 2), (plat::Rgb{0, 0, 0}));
        EXPECT_EQ(BackBitmap.At(c.imageLeft - 2, 60 + c.earthSize / 2), (plat::Rgb{0, 0, 0}));
        EXPECT_EQ(WorkBitmap.At(320, 60 + c.earthSize / 2),
                  BackBitmap.At(320, 60 + c.earthSize / 2));
    }
}

TEST_F(ViewTest, HeightScrollBarMovesTheStartMarkerAndEndsAThrow) {
    form->ScrollBar2->SetPosition(1000);
    EXPECT_EQ(form->Edit4->Text(), "1000");
    EXPECT_EQ(SimTime, StopTime);
    EXPECT_EQ(form->Shape1->Top(), 32 - 4);  // 1000 km are 28.3 pixels at 360
}

class MarkerTest : public RadediWindowTest {
  protected:
    void SetUp() override {
        RadediWindowTest::SetUp();
        form->ApplyZoomLevel();
    }
    // Metres of the pixel (px, py) at the current scale.
    static long double X(int px) { return (px - 320) / PixelsPerMetre; }
    static long double Y(int py) { return (EarthSize / 2.0L + 60 - py) / PixelsPerMetre; }
};

TEST_F(MarkerTest, MarkerDrawnTwiceAtOnePlaceRestoresThePicture) {
    // Over the Earth picture and over the black sky.
    for (auto [px, py] : {std::pair{320, 240}, {100, 600}, {3, 3}}) {
        TrailOn = false;
        PrevMarkerPx = px;
        PrevMarkerPy = py;
        form->DrawMarker(X(px), Y(py));
        EXPECT_EQ(MarkerPx, px);
        EXPECT_EQ(MarkerPy, py);
        for (int y = std::max(py - 6, 0); y < py + 6; ++y)
            for (int x = std::max(px - 6, 0); x < px + 6; ++x)
                ASSERT_EQ(WorkBitmap.At(x, y), BackBitmap.At(x, y)) << x << "," << y;
    }
}

// The first drawing of a throw erases a marker at the start point that was
// never drawn there: an inverted disc stays there.
TEST_F(MarkerTest, FirstDrawingLeavesADiscAtTheStartAndShowsTheMarker) {
    TrailOn = false;
    PrevMarkerPx = 100;
    PrevMarkerPy = 600;
    form->DrawMarker(X(200), Y(600));
    const plat::Rgb white{255, 255, 255}, black{0, 0, 0};
    const struct {
        int x, y;
        plat::Rgb expected;
    } pixels[] = {{200, 600, white}, {196, 600, white},  // the box's left edge belongs to the disc
                  {204, 600, black},                     // its right edge does not
                  {200, 596, white}, {200, 604, black}, {100, 600, white}, {150, 600, black}};
    for (const auto& p : pixels) {
        EXPECT_EQ(WorkBitmap.At(p.x, p.y), p.expected) << p.x << "," << p.y;
        EXPECT_EQ(Screen(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST_F(MarkerTest, TrailShowsWhiteThroughTheInvertedDiscs) {
    // Three drawings three pixels apart along a row of black sky.
    for (bool trail : {true, false}) {
        form->ApplyZoomLevel();
        TrailOn = trail;
        PrevMarkerPx = 100;
        PrevMarkerPy = 600;
        for (int px : {103, 106, 109}) form->DrawMarker(X(px), Y(600));
        const plat::Rgb lineRow = WorkBitmap.At(104, 600), rowAbove = WorkBitmap.At(104, 599);
        const plat::Rgb expected = trail ? plat::Rgb{255, 255, 255} : plat::Rgb{0, 0, 0};
        EXPECT_EQ(lineRow, expected) << trail;
        EXPECT_EQ(rowAbove, (plat::Rgb{0, 0, 0})) << trail;
        EXPECT_EQ(Screen(104, 600), lineRow);
    }
}

TEST_F(MarkerTest, FarAwayPointsSaturateAndDrawNothing) {
    TrailOn = true;
    PrevMarkerPx = 320;
    PrevMarkerPy = 45;
    form->DrawMarker(1e40L, -1e40L);
    EXPECT_EQ(MarkerPx, INT_MAX);
    EXPECT_EQ(MarkerPy, INT_MAX);
    form->DrawMarker(std::nanl(""), 1e40L);
    EXPECT_EQ(MarkerPx, INT_MIN);
    EXPECT_EQ(MarkerPy, INT_MIN);
}

}  // namespace
}  // namespace radedi
