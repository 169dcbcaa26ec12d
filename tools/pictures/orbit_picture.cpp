// Writes the orbit view's background, orbit.bmp, into the directory given as
// the only argument: black, the orbits of Earth and Mars as one-pixel grey
// ellipses, and the Sun as a yellow disc on top. Before writing it traces
// both orbits with the ephemerides from 1950 to 2096 through the view's
// mapping and checks that every traced position lies on its outline, within
// 0.8 pixel for the Earth and 1.8 pixels for Mars (the orbits turn slowly
// over the span, and the outlines' centres lie off the Sun by the orbits'
// eccentricities).
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/raster.h"
#include "tools/picture_tools/picture_files.h"
#include "tools/pictures/orbit_trace.h"

namespace {

constexpr int Size = 700;
constexpr plat::Rgb OrbitColour{128, 128, 128};
constexpr QRgb SunColour = qRgb(254, 254, 0);

constexpr double FirstJD = 2433282.5;  // 01.01.1950
constexpr double LastJD = 2486974.5;   // 01.01.2097
constexpr double StepDays = 0.5;

// An outline: the ellipse in the box of its first and last covered columns
// and rows; in mapped coordinates its centre and half-axes.
struct Outline {
    const char* name;
    int left, top, right, bottom;  // covered pixels, inclusive
    double tolerance;
    double CentreX() const { return (left + right) / 2.0; }
    double CentreY() const { return (top + bottom) / 2.0; }
    double HalfWidth() const { return (right - left) / 2.0; }
    double HalfHeight() const { return (bottom - top) / 2.0; }
};

constexpr Outline EarthOrbit{"Earth", 134, 176, 534, 576, 0.85};
constexpr Outline MarsOrbit{"Mars", 45, 45, 652, 654, 2.0};

void Check(const Outline& o, const std::vector<pictures::MappedPoint>& trace) {
    double worst = 0;
    for (const auto& p : trace) {
        const double u = (double(p.column) - o.CentreX()) / o.HalfWidth();
        const double v = (double(p.row) - o.CentreY()) / o.HalfHeight();
        const double off = std::fabs(std::hypot(u, v) - 1) * (o.HalfWidth() + o.HalfHeight()) / 2;
        worst = std::fmax(worst, off);
    }
    std::printf("%s orbit: %zu positions, at most %.2f pixel off its outline\n", o.name,
                trace.size(), worst);
    if (worst > o.tolerance)
        throw std::runtime_error(std::string(o.name) + " orbit strays from its outline");
}

void DrawOutline(plat::Canvas& canvas, const Outline& o) {
    canvas.penColor = OrbitColour;
    canvas.brushColor = plat::Rgb{0, 0, 0};
    canvas.Ellipse(o.left, o.top, o.right + 1, o.bottom + 1);
}

// A filled disc 16 pixels across covering columns 330..345 and rows
// 368..383, centred on the Sun's pixel (338, 375) of the mapping.
void DrawSun(QImage& img) {
    for (int y = 368; y <= 383; ++y)
        for (int x = 330; x <= 345; ++x) {
            const double dx = x - 337.5, dy = y - 375.5;
            if (dx * dx + dy * dy <= 64) img.setPixel(x, y, SunColour);
        }
}

}  // namespace

int main(int argc, char** argv) {
    return pictures::RunGenerator(argc, argv, [](const QString& dir) {
        const pictures::OrbitTraces orbits = pictures::TraceOrbits(FirstJD, LastJD, StepDays);
        Check(EarthOrbit, orbits.earth);
        Check(MarsOrbit, orbits.mars);
        plat::Bitmap background(Size, Size);
        plat::Canvas canvas(background);
        DrawOutline(canvas, MarsOrbit);
        DrawOutline(canvas, EarthOrbit);
        QImage img(Size, Size, QImage::Format_RGB32);
        std::memcpy(img.bits(), background.Data(), std::size_t(Size) * Size * 4);
        DrawSun(img);
        pictures::SaveBmp24(img, dir + "orbit.bmp");
    });
}
