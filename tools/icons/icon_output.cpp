/*
 * Draws an icon in two forms, as pixels with QPainter and as SVG text. Render and Svg both go
 * through the shapes in order, so a later shape covers an earlier one. Both take canvas units,
 * which Render scales to the image's size and Svg leaves to the viewBox. A change to how a kind of
 * shape is drawn belongs in both, or the two pictures differ.
 */
#include "tools/icons/icon_output.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace icons {
namespace {

// Each piece starts where the one before it ended, so it holds just two control points and an end.
QPainterPath ToPath(const Outline& outline) {
    QPainterPath path(outline.start);
    for (const Outline::Piece& p : outline.pieces) path.cubicTo(p.c1, p.c2, p.end);
    if (outline.closed) path.closeSubpath();
    return path;
}

QString Number(double v) {
    // Up to six significant digits, with a decimal point in every locale, as SVG needs: 44 gives
    // "44", 0.5522847498 gives "0.552285".
    return QString::number(v, 'g', 6);
}

QString Colour(const QColor& c) {
    // HexRgb writes no alpha: QColor(14, 30, 58) gives "#0e1e3a".
    return c.name(QColor::HexRgb);
}

// The fill and stroke attributes of a shape.
QString Paint(const Shape& s) {
    // "none" has to be written out, as SVG fills a shape without the attribute in black.
    QString text = " fill=\"" + (s.fill ? Colour(*s.fill) : QStringLiteral("none")) + "\"";
    if (s.stroke) {
        text += " stroke=\"" + Colour(s.stroke->color) + "\" stroke-width=\"" +
                Number(s.stroke->width) + "\" stroke-linecap=\"round\"";
        // SVG takes a single number for both the dash and the gap, in canvas units here.
        if (s.stroke->dash > 0) text += " stroke-dasharray=\"" + Number(s.stroke->dash) + "\"";
    }
    return text;
}

QString SvgPath(const Outline& outline) {
    QString d = "M" + Number(outline.start.x()) + "," + Number(outline.start.y());
    for (const Outline::Piece& p : outline.pieces) {
        d += " C" + Number(p.c1.x()) + "," + Number(p.c1.y()) + " " + Number(p.c2.x()) + "," +
             Number(p.c2.y()) + " " + Number(p.end.x()) + "," + Number(p.end.y());
    }
    if (outline.closed) d += " Z";
    return d;
}

}  // namespace

QImage Render(const Icon& icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = size / CanvasSize;
    p.scale(scale, scale);
    for (const Shape& s : icon.shapes) {
        if (s.stroke) {
            // Widths in canvas units; a dash pattern counts in line widths.
            const double width = std::max(s.stroke->width, 1 / scale);
            QPen pen(s.stroke->color, width, Qt::SolidLine, Qt::RoundCap);
            // Divided by the width really drawn, so a dash of 10 units stays 10 long: 2 widths of
            // 5, or 1.25 widths of 8.
            if (s.stroke->dash > 0)
                pen.setDashPattern({s.stroke->dash / width, s.stroke->dash / width});
            p.setPen(pen);
        } else {
            // The painter keeps its pen from shape to shape, so a shape without a stroke must
            // clear it; the brush likewise.
            p.setPen(Qt::NoPen);
        }
        p.setBrush(s.fill ? QBrush(*s.fill) : QBrush(Qt::NoBrush));
        switch (s.kind) {
            case Shape::Kind::RoundedSquare:
                p.drawRoundedRect(
                    QRectF(s.inset, s.inset, CanvasSize - 2 * s.inset, CanvasSize - 2 * s.inset),
                    s.radius, s.radius);
                break;
            case Shape::Kind::Circle:
                p.drawEllipse(s.centre, s.radius, s.radius);
                break;
            case Shape::Kind::Path:
                p.drawPath(ToPath(s.outline));
                break;
        }
    }
    return image;
}

QString Svg(const Icon& icon) {
    // The 256 is fixed in this text and has to agree with CanvasSize, from which the square's side
    // is worked out.
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n");
    for (const Shape& s : icon.shapes) {
        switch (s.kind) {
            case Shape::Kind::RoundedSquare: {
                const QString side = Number(CanvasSize - 2 * s.inset);
                // rx alone is enough, since SVG takes ry from it.
                svg += "  <rect x=\"" + Number(s.inset) + "\" y=\"" + Number(s.inset) +
                       "\" width=\"" + side + "\" height=\"" + side + "\" rx=\"" +
                       Number(s.radius) + "\"" + Paint(s) + "/>\n";
                break;
            }
            case Shape::Kind::Circle:
                svg += "  <circle cx=\"" + Number(s.centre.x()) + "\" cy=\"" +
                       Number(s.centre.y()) + "\" r=\"" + Number(s.radius) + "\"" + Paint(s) +
                       "/>\n";
                break;
            case Shape::Kind::Path:
                svg += "  <path d=\"" + SvgPath(s.outline) + "\"" + Paint(s) + "/>\n";
                break;
        }
    }
    return svg + "</svg>\n";
}

}  // namespace icons
