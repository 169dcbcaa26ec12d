// The orbit view: background, trail picture, planet rings, probe dot and the
// name labels.
#include "tramonta/model/mission_state.h"
#include "tramonta/model/orbit_pixel.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

namespace {
constexpr plat::Rgb Aqua{0, 255, 255};
constexpr plat::Rgb MarsRed{255, 128, 128};
}  // namespace

void TForm1::DrawPlanetMarkers() {
    const plat::Point earth = MapToOrbitPixel(BodyX[Earth], BodyY[Earth]);
    EarthPx = earth.x;
    EarthPy = earth.y;
    const plat::Point mars = MapToOrbitPixel(BodyX[Mars], BodyY[Mars]);
    MarsPx = mars.x;
    MarsPy = mars.y;
    plat::Canvas& canvas = PaintBox1->GetCanvas();
    canvas.penWidth = 2;
    canvas.penColor = Aqua;
    canvas.Ellipse(EarthPx - 4, EarthPy - 4, EarthPx + 4, EarthPy + 4);
    canvas.penColor = MarsRed;
    canvas.Ellipse(MarsPx - 3, MarsPy - 3, MarsPx + 3, MarsPy + 3);
}

void TForm1::RedrawOrbitView() {
    plat::Canvas& canvas = PaintBox1->GetCanvas();
    canvas.Draw(0, 0, *TrailBitmap);
    DrawPlanetMarkers();
    // The probe dot, with the pen the rings left.
    canvas.Ellipse(ProbePx - 2, ProbePy - 2, ProbePx + 2, ProbePy + 2);
}

void TForm1::PlaceBodyLabels(bool visible) {
    Edit18->SetVisible(visible);
    Edit19->SetVisible(visible);
    Edit20->SetVisible(visible);
    Edit18->SetBounds(304, 384, Edit18->Width(), Edit18->Height());
    Edit19->SetBounds(EarthPx + 9, EarthPy, Edit19->Width(), Edit19->Height());
    Edit20->SetBounds(MarsPx + 7, MarsPy + 7, Edit20->Width(), Edit20->Height());
}

void TForm1::ExtendTrail() {
    const plat::Point probe = MapToOrbitPixel(ProbeX, ProbeY);
    ProbePx = probe.x;
    ProbePy = probe.y;
    if (CheckBox1->Checked()) TrailCanvas->LineTo(ProbePx, ProbePy);
}

void TForm1::RestoreTrailBackground() {
    TrailCanvas->Draw(0, 0, Image1->Picture());
}

void TForm1::CheckBox1Click() {
    TrailCanvas->MoveTo(ProbePx, ProbePy);
}

void TForm1::Button7Click() {
    RestoreTrailBackground();
}

}  // namespace tramonta
