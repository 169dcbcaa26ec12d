// The two programs' icons: Tramonta's transfer orbit between the Earth and
// Mars around the Sun, Radedi's throws from a mountain around the Earth.
#include <cmath>

#include "tools/icons/icon_shapes.h"

namespace icons {
namespace {

// A cubic piece that draws a quarter of an ellipse closely.
constexpr double Kappa = 0.5522847498;

const QColor Night(14, 30, 58);

Shape Background() {
    return {.kind = Shape::Kind::RoundedSquare, .radius = 44, .inset = 8, .fill = Night};
}

Shape Disc(QPointF centre, double radius, QColor fill) {
    return {.kind = Shape::Kind::Circle, .centre = centre, .radius = radius, .fill = fill};
}

Shape Ring(QPointF centre, double radius, Stroke stroke) {
    return {.kind = Shape::Kind::Circle, .centre = centre, .radius = radius, .stroke = stroke};
}

Shape Line(Outline outline, Stroke stroke) {
    return {.kind = Shape::Kind::Path, .outline = outline, .stroke = stroke};
}

// A straight piece from `from` to `to`.
Outline::Piece Straight(QPointF from, QPointF to) {
    return {from, to, to};
}

}  // namespace

Icon TramontaIcon() {
    const QPointF sun(128, 128);
    const double earthOrbit = 62, marsOrbit = 100;
    // The transfer ellipse has the Sun in a focus, its nearest point on the
    // Earth's orbit (left) and its farthest on Mars's (right).
    const double a = (earthOrbit + marsOrbit) / 2, b = std::sqrt(earthOrbit * marsOrbit);
    const QPointF centre(sun.x() + marsOrbit - a, sun.y());
    const QPointF left(centre.x() - a, centre.y()), top(centre.x(), centre.y() - b),
        right(centre.x() + a, centre.y());
    const Outline transfer{
        left,
        {{{left.x(), left.y() - Kappa * b}, {top.x() - Kappa * a, top.y()}, top},
         {{top.x() + Kappa * a, top.y()}, {right.x(), right.y() - Kappa * b}, right}}};
    return {"tramonta",
            {Background(), Ring(sun, marsOrbit, {QColor(192, 105, 74), 4}),
             Ring(sun, earthOrbit, {QColor(90, 143, 214), 4}),
             Line(transfer, {QColor(255, 255, 255), 5, 10}), Disc(sun, 22, QColor(255, 210, 63)),
             Disc(left, 13, QColor(59, 130, 246)), Disc(right, 11, QColor(228, 87, 46)),
             Disc({133, 50}, 8, QColor(255, 255, 255))}};
}

Icon RadediIcon() {
    const QPointF earth(128, 150);
    const double earthRadius = 70;
    const QPointF launch(128, 62);  // the mountain top, 18 units above the ground
    const Stroke falling{QColor(255, 255, 255), 5};
    const Outline mountain{
        {104, 86}, {Straight({104, 86}, {128, 58}), Straight({128, 58}, {152, 86})}, true};
    return {"radedi",
            {Background(),
             Ring(earth, earthRadius + 18, {QColor(255, 207, 51), 6}),
             Disc(earth, earthRadius, QColor(43, 108, 176)),
             Disc({150, 170}, 26, QColor(70, 150, 90)),
             Disc({104, 128}, 18, QColor(70, 150, 90)),
             {.kind = Shape::Kind::Path, .outline = mountain, .fill = QColor(150, 128, 100)},
             Line({launch, {{{146, 62}, {158, 72}, {163, 90}}}}, falling),
             Line({launch, {{{168, 62}, {193, 94}, {196, 132}}}}, falling),
             Disc(launch, 6, QColor(255, 255, 255))}};
}

}  // namespace icons
