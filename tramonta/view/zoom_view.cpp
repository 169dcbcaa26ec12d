// The zoom window: the probe's path near Earth or Mars, magnified, in a frame
// that turns with the planet.
#include <cmath>

#include "tramonta/model/extended_trig.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/view/main_window.h"
#include "tramonta/view/view_state.h"

namespace tramonta {

namespace {

constexpr long double SwitchDistance = 7.1e8L;
constexpr plat::Rgb PlotColour{255, 255, 20};

// One pixel at the probe's place relative to a planet: the offsets in
// pixels are turned by the planet's angle, so the horizontal axis points away
// from the Sun and the vertical one along the planet's motion.
void PlotRelativeTo(plat::PaintBox* box, const MissionState& m, int scale, Body body,
                    Planet planet) {
    const long double dx = std::rint((m.ProbeX - m.BodyX[body]) / AU * scale);
    const long double dy = std::rint((m.ProbeY - m.BodyY[body]) / AU * scale);
    const long double theta = m.PlanetAngle[planet];
    const SineCosine turn = SinCos(-theta);
    const long double u = std::rint(turn.cos * dx - turn.sin * dy);
    const long double v = std::rint(turn.sin * dx + turn.cos * dy);
    if (!(u >= -140 && u <= 139 && v >= -139 && v <= 115)) return;
    box->GetCanvas().SetPixel(140 + int(u), 115 - int(v), PlotColour);
}

}  // namespace

void TForm1::ChooseZoomFrame(long double distanceMars, long double distanceEarth) {
    if (!CheckBox2->Checked()) return;
    if (distanceMars < SwitchDistance && View.MarsZoomOn == 0) {
        Image5->Show();
        Image4->Hide();
        View.MarsZoomOn = 1;
        View.EarthZoomOn = 0;
    }
    if (distanceEarth < SwitchDistance && View.EarthZoomOn == 0) {
        Image4->Show();
        Image5->Hide();
        View.EarthZoomOn = 1;
        View.MarsZoomOn = 0;
    }
}

void TForm1::PlotZoomPoint() {
    if (RadioButton14->Checked()) View.ZoomScale = 41888;
    if (RadioButton15->Checked()) View.ZoomScale = 167552;
    if (View.MarsZoomOn == 1) PlotRelativeTo(PaintBox2, Mission, View.ZoomScale, Mars, MarsPlanet);
    if (View.EarthZoomOn == 1)
        PlotRelativeTo(PaintBox2, Mission, View.ZoomScale, Earth, EarthPlanet);
}

void TForm1::CheckBox2Click() {
    Panel5->Show();
    if (!CheckBox2->Checked()) Panel5->Hide();
}

void TForm1::Button13Click() {
    PaintBox2->Refresh();
}

void TForm1::RadioButton14Click() {
    PaintBox2->Refresh();
    Image6->SetLeft(149);
}

void TForm1::RadioButton15Click() {
    PaintBox2->Refresh();
    Image6->SetLeft(234);
}

}  // namespace tramonta
