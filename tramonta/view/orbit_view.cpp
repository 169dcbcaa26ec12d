// The orbit view: background, trail picture, planet rings, probe dot and the
// name labels.
#include <algorithm>
#include <limits>

#include "tramonta/model/mission_state.h"
#include "tramonta/view/main_window.h"
#include "tramonta/view/view_state.h"

namespace tramonta {

namespace {
constexpr plat::Rgb Aqua{0, 255, 255};
constexpr plat::Rgb MarsRed{255, 128, 128};

// The box of half-size r about a pixel; far-away pixels saturate instead of
// overflowing.
plat::Rect BoxAround(int x, int y, int r) {
    const auto at = [](long long v) {
        return int(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max()));
    };
    // 0LL widens each sum before it can overflow: with x = 2147483647 and r = 4, the right edge
    // 2147483651 is clamped to 2147483647.
    return plat::Rect{at(0LL + x - r), at(0LL + y - r), at(0LL + x + r), at(0LL + y + r)};
}

void DrawEllipse(plat::Canvas& canvas, const plat::Rect& box) {
    canvas.Ellipse(box.left, box.top, box.right, box.bottom);
}
}  // namespace

// Stores the planets' pixels in View, where PlaceBodyLabels reads them, and reports both rings to
// MarkOrbitStale so that the next RedrawOrbitView can cover them with the trail picture.
void TForm1::DrawPlanetMarkers() {
    const plat::Point earth = MapToOrbitPixel(Mission.BodyX[Earth], Mission.BodyY[Earth]);
    View.EarthPx = earth.x;
    View.EarthPy = earth.y;
    const plat::Point mars = MapToOrbitPixel(Mission.BodyX[Mars], Mission.BodyY[Mars]);
    View.MarsPx = mars.x;
    View.MarsPy = mars.y;
    plat::Canvas& canvas = PaintBox1->GetCanvas();
    canvas.penWidth = 2;
    canvas.penColor = Aqua;
    const plat::Rect earthRing = BoxAround(View.EarthPx, View.EarthPy, 4);
    DrawEllipse(canvas, earthRing);
    canvas.penColor = MarsRed;
    const plat::Rect marsRing = BoxAround(View.MarsPx, View.MarsPy, 3);
    DrawEllipse(canvas, marsRing);
    MarkOrbitStale(earthRing);
    MarkOrbitStale(marsRing);
}

void TForm1::RedrawOrbitView() {
    plat::Canvas& canvas = PaintBox1->GetCanvas();
    const plat::Rect stale = OrbitStale.Intersect(TrailBitmap->Bounds());
    // Emptied before the new marks are drawn; clearing it later would lose the boxes they report
    // for the next redraw.
    OrbitStale = plat::Rect{};
    if (!stale.Empty()) canvas.CopyRect(stale, *TrailBitmap, stale);
    DrawPlanetMarkers();
    // The probe dot, with the pen the rings left.
    const plat::Rect dot = BoxAround(View.ProbePx, View.ProbePy, 2);
    DrawEllipse(canvas, dot);
    MarkOrbitStale(dot);
}

// Call this after DrawPlanetMarkers, or the labels take the planets' previous pixels. With the
// Earth at x = 1 AU, y = 0, its pixel is (538, 375) and Edit19 goes to (547, 375).
void TForm1::PlaceBodyLabels(bool visible) {
    Edit18->SetVisible(visible);
    Edit19->SetVisible(visible);
    Edit20->SetVisible(visible);
    Edit18->SetBounds(304, 384, Edit18->Width(), Edit18->Height());
    Edit19->SetBounds(View.EarthPx + 9, View.EarthPy, Edit19->Width(), Edit19->Height());
    Edit20->SetBounds(View.MarsPx + 7, View.MarsPy + 7, Edit20->Width(), Edit20->Height());
}

void TForm1::ExtendTrail() {
    const plat::Point probe = MapToOrbitPixel(Mission.ProbeX, Mission.ProbeY);
    View.ProbePx = probe.x;
    View.ProbePy = probe.y;
    if (CheckBox1->Checked()) TrailCanvas->LineTo(View.ProbePx, View.ProbePy);
}

// The trail is drawn into the picture itself, so painting Image1 over it is what removes the
// lines.
void TForm1::RestoreTrailBackground() {
    TrailCanvas->Draw(0, 0, Image1->Picture());
}

// While the box is unchecked, ExtendTrail updates the probe's pixel but not the pen; without this
// move the next line would start at the old place and cross the gap.
void TForm1::CheckBox1Click() {
    TrailCanvas->MoveTo(View.ProbePx, View.ProbePy);
}

void TForm1::Button7Click() {
    RestoreTrailBackground();
}

}  // namespace tramonta
