// The drawing area: zoom levels and the Earth picture, the snapshot of the
// background, the exclusive-or marker with its trail, the impact mark, and
// the handlers of the zoom and trail radio buttons.
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "platform/raster.h"
#include "platform/system.h"
#include "radedi/model/throw_physics.h"
#include "radedi/view/main_window.h"
#include "radedi/view/view_state.h"

namespace radedi {

namespace {

// v + d without leaving the int range (a saturated pixel stays far away).
int Offset(int v, int d) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(v) + d, INT_MIN, INT_MAX));
}

// The 8 x 8 marker disc around a pixel; drawn twice with exclusive or it
// leaves no trace.
void MarkerDisc(plat::Canvas& canvas, int px, int py) {
    canvas.Ellipse(Offset(px, -4), Offset(py, -4), Offset(px, 4), Offset(py, 4));
}

}  // namespace

void TForm1::SetEarthSize(int size) {
    const int left =
        static_cast<int>(std::rint(ViewCentreX - static_cast<long double>(size) / 2.0L));
    Image1->SetBounds(left, PictureTop, size, size);
    View.EarthSize = size;
    View.PixelsPerMetre = ScaleFor(size);
}

void TForm1::ApplyZoomLevel() {
    plat::RadioButton* const buttons[] = {RadioButton3, RadioButton4, RadioButton5, RadioButton6,
                                          RadioButton7};
    for (int i = 0; i < 5; ++i) {
        if (!buttons[i]->Checked()) continue;
        SetEarthSize(ZoomLevels[i].earthSize);
        View.DrawInterval = ZoomLevels[i].drawInterval;
        View.ThrottleStep = ZoomLevels[i].throttleStep;
        break;
    }
    TakeSnapshot();
}

// The paint box draws nothing itself: repainting it shows what Panel1 paints
// there (black, the Earth picture, Label1, the start marker), and that is
// copied into both pictures.
void TForm1::TakeSnapshot() {
    const plat::Rect whole = View.WorkBitmap.Bounds();
    PaintBox1->Refresh();
    const plat::Rect shown{PaintBox1->Left(), PaintBox1->Top(), PaintBox1->Left() + whole.right,
                           PaintBox1->Top() + whole.bottom};
    View.WorkCanvas.CopyRect(whole, Panel1->Surface(), shown);
    plat::Canvas(View.BackBitmap).CopyRect(whole, Panel1->Surface(), shown);
}

void TForm1::ApplyViewSettings() {
    ApplyZoomLevel();
    const long double above = ScrollBar2->Position() * View.PixelsPerMetre * 1000.0L;
    Shape1->SetBounds(316, Offset(plat::SaturatePixel(PictureTop - above), -4), Shape1->Width(),
                      Shape1->Height());
}

void TForm1::ChooseZoom() {
    ApplyViewSettings();
    Throw.SimTime = StopTime;  // a running throw ends without a range
    Button1->SetFocus();
}

void TForm1::RadioButton3Click() {
    ChooseZoom();
}
void TForm1::RadioButton4Click() {
    ChooseZoom();
}
void TForm1::RadioButton5Click() {
    ChooseZoom();
}
void TForm1::RadioButton6Click() {
    ChooseZoom();
}
void TForm1::RadioButton7Click() {
    ChooseZoom();
}

// The marker is an inverted disc: the previous one is erased by inverting it
// again. The trail is drawn black from the previous to the new pixel; the
// part of it inside the new disc shows white once that disc is erased.
void TForm1::DrawMarker(long double x, long double y) {
    View.WorkCanvas.penColor = plat::White;
    View.MarkerPx = PixelColumn(x, View.PixelsPerMetre);
    View.MarkerPy = PixelRow(y, View.EarthSize, View.PixelsPerMetre);
    View.WorkCanvas.penMode = plat::PenMode::Xor;
    MarkerDisc(View.WorkCanvas, View.PrevMarkerPx, View.PrevMarkerPy);
    MarkerDisc(View.WorkCanvas, View.MarkerPx, View.MarkerPy);
    View.WorkCanvas.MoveTo(View.PrevMarkerPx, View.PrevMarkerPy);
    View.PrevMarkerPx = View.MarkerPx;
    View.PrevMarkerPy = View.MarkerPy;
    if (View.TrailOn) {
        View.WorkCanvas.penMode = plat::PenMode::Copy;
        View.WorkCanvas.penColor = plat::Black;
        View.WorkCanvas.LineTo(View.MarkerPx, View.MarkerPy);
        View.WorkCanvas.penMode = plat::PenMode::Xor;
    }
    PaintBox1->GetCanvas().Draw(0, 0, View.WorkBitmap);
}

void TForm1::RadioButton2Click() {
    View.TrailOn = false;
    View.WorkCanvas.CopyRect(View.WorkBitmap.Bounds(), View.BackBitmap, View.BackBitmap.Bounds());
    PaintBox1->Refresh();
    // The marker goes back in, so that the next drawing erases it.
    View.WorkCanvas.penMode = plat::PenMode::Xor;
    View.WorkCanvas.penColor = plat::White;
    MarkerDisc(View.WorkCanvas, View.MarkerPx, View.MarkerPy);
}

void TForm1::RadioButton1Click() {
    View.TrailOn = true;
}

// Sixteen yellow rays of ten pixels around the landing point, on the screen
// only: the next repaint of the area removes them.
void TForm1::DrawImpactStar(double x, double y) {
    plat::Beep();
    plat::Canvas& screen = PaintBox1->GetCanvas();
    const long double column = std::rint(View.PixelsPerMetre * x + ViewCentreX);
    const long double row =
        static_cast<long double>(View.EarthSize) / 2.0L + PictureTop - View.PixelsPerMetre * y;
    constexpr long double pi = std::numbers::pi_v<long double>;
    // d is a 64-bit real; after sixteen steps it lies just above 2 pi.
    for (double d = 0.0; d <= 2.0L * pi; d = static_cast<double>(d + pi / 8.0L)) {
        for (int i = 1; i <= 10; ++i) {
            screen.SetPixel(plat::SaturatePixel(column + i * std::cos(static_cast<long double>(d))),
                            plat::SaturatePixel(row + i * std::sin(static_cast<long double>(d))),
                            plat::Yellow);
        }
    }
}

}  // namespace radedi
