#pragma once
// An icon as a list of shapes on a 256 x 256 canvas, so that one drawing
// gives both the pixel sizes and the scalable picture of the icon theme.
#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace icons {

constexpr double CanvasSize = 256;

struct Stroke {
    QColor color;
    double width;
    double dash = 0;  // length of dashes and gaps; 0 for a solid line
};

// A closed or open outline: a start point and cubic Bezier pieces, each
// given by its two control points and its end point.
struct Outline {
    QPointF start;
    struct Piece {
        QPointF c1, c2, end;
    };
    std::vector<Piece> pieces;
    bool closed = false;
};

struct Shape {
    enum class Kind { RoundedSquare, Circle, Path } kind;
    QPointF centre{};   // circle
    double radius = 0;  // circle; corner radius of the rounded square
    double inset = 0;   // rounded square: margin to the canvas edge
    Outline outline{};  // path
    std::optional<QColor> fill;
    std::optional<Stroke> stroke;
};

struct Icon {
    QString name;  // the icon's name in the theme
    std::vector<Shape> shapes;
};

// Tramonta's and Radedi's icons.
Icon TramontaIcon();
Icon RadediIcon();

}  // namespace icons
