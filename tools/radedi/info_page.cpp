// Draws Radedi's information page, a 752 x 641 JPEG as a teacher would print
// it: a drawing of stones thrown horizontally from a high mountain that land
// ever farther around the Earth until one falls around it for ever, a German
// text on the horizontal throw and the orbit, and the constants of the
// simulation. Painted with QPainter on the offscreen platform, written with
// libjpeg.
//
//   make_radedi_info_page DIR     (writes DIR/info.jpg and DIR/info@2x.jpg)
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "radedi/view/info_text.h"
#include "tools/picture_tools/font_files.h"
#include "tools/picture_tools/picture_files.h"

namespace {

constexpr int kWidth = 752, kHeight = 641;
const QColor kPaper(253, 251, 245), kInk(30, 30, 40), kPath(170, 30, 30), kOrbit(20, 70, 160);
const char* kSerif = "Liberation Serif";

// A stone thrown horizontally from the mountain top (radius 1, gravitational
// parameter 1) with `speed` times the circular speed, moving clockwise on
// the page. Returns the path in units of the top radius, ending on the
// ground or after one full turn.
std::vector<QPointF> ThrowPath(double speed, double groundRadius) {
    std::vector<QPointF> pts;
    double x = 0, y = 1, vx = speed, vy = 0, turned = 0, lastAngle = 0;
    const double dt = 0.002;
    for (int i = 0; i < 100000; ++i) {
        const double r = std::hypot(x, y);
        if (i % 10 == 0) pts.emplace_back(x, y);
        if (r <= groundRadius || turned >= 2 * std::numbers::pi) break;
        const double r3 = r * r * r;
        vx -= x / r3 * dt;
        vy -= y / r3 * dt;
        x += vx * dt;
        y += vy * dt;
        const double angle = std::atan2(x, y);
        turned += std::remainder(angle - lastAngle, 2 * std::numbers::pi);
        lastAngle = angle;
    }
    pts.emplace_back(x, y);
    return pts;
}

// A closed smooth outline through points given in units of `scale` around
// `centre` (Catmull-Rom spline as cubic Bezier pieces).
QPainterPath SmoothOutline(const std::vector<QPointF>& pts, QPointF centre, double scale) {
    const int n = int(pts.size());
    auto at = [&](int i) {
        const QPointF q = pts[(i % n + n) % n];
        return centre + QPointF(q.x() * scale, -q.y() * scale);
    };
    QPainterPath path(at(0));
    for (int i = 0; i < n; ++i)
        path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6,
                     at(i + 1));
    return path;
}

void DrawThrowPicture(QPainter& p, QRectF area) {
    const QPointF centre(area.center().x(), area.top() + 188);
    const double top = 140;  // pixels from the centre to the mountain top
    const double groundRadius = 0.8;
    auto toPage = [&](QPointF q) { return centre + QPointF(q.x() * top, -q.y() * top); };
    const double earth = groundRadius * top;

    // The Earth, a plain globe with a hint of oceans and land.
    QRadialGradient globe(centre - QPointF(earth * 0.35, earth * 0.35), earth * 1.3);
    globe.setColorAt(0, QColor(222, 238, 250));
    globe.setColorAt(1, QColor(150, 190, 225));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(globe);
    p.drawEllipse(centre, earth, earth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 205, 150));
    const std::vector<std::vector<QPointF>> land = {
        {{-0.6, 0.3}, {-0.3, 0.55}, {0.0, 0.45}, {0.05, 0.1}, {-0.2, -0.25}, {-0.5, -0.1}},
        {{0.3, 0.0}, {0.62, 0.2}, {0.72, -0.2}, {0.5, -0.55}, {0.28, -0.4}},
        {{-0.4, -0.55}, {-0.05, -0.5}, {0.05, -0.72}, {-0.2, -0.85}, {-0.45, -0.72}}};
    for (const auto& shape : land) p.drawPath(SmoothOutline(shape, centre, earth));

    // The high mountain, much too high, as in every drawing of this idea.
    const QPointF peak = toPage({0, 1});
    QPolygonF mountain;
    mountain << toPage({-0.20, groundRadius * 0.985}) << toPage({-0.07, 0.93})
             << toPage({-0.02, 0.99}) << peak << toPage({0.03, 0.985}) << toPage({0.09, 0.93})
             << toPage({0.20, groundRadius * 0.985});
    p.setBrush(QColor(160, 130, 95));
    p.setPen(QPen(kInk, 1.2));
    p.drawPolygon(mountain);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF() << toPage({-0.02, 0.99}) << peak << toPage({0.03, 0.985})
                              << toPage({0.012, 0.972}) << toPage({-0.006, 0.978}));

    // Five throws that land ever farther away, and one that goes round.
    QFont numbers(kSerif);
    numbers.setPixelSize(13);
    numbers.setBold(true);
    p.setFont(numbers);
    const double speeds[] = {0.6, 0.8, 0.88, 0.915, 0.937};
    for (int k = 0; k < 5; ++k) {
        const auto pts = ThrowPath(speeds[k], groundRadius);
        QPolygonF line;
        for (const auto& q : pts) line << toPage(q);
        p.setPen(QPen(kPath, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        const QPointF end = line.back();
        p.setBrush(kPath);
        p.drawEllipse(end, 2.6, 2.6);
        const QPointF outward = (end - centre) / std::hypot((end - centre).x(), (end - centre).y());
        p.setPen(kPath);
        p.drawText(QRectF(end + outward * 13 - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter,
                   QString::number(k + 1));
    }
    const auto orbit = ThrowPath(1.0, groundRadius);
    QPolygonF ring;
    for (const auto& q : orbit) ring << toPage(q);
    QPen dashed(kOrbit, 1.8, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(ring);
    // Arrow heads show the direction of motion on the orbit.
    for (double a : {0.5 * std::numbers::pi, 1.25 * std::numbers::pi}) {
        const QPointF at = toPage({std::sin(a), std::cos(a)});
        const QPointF along(std::cos(a), std::sin(a));  // clockwise tangent on the page
        const QPointF across(-along.y(), along.x());
        p.setPen(QPen(kOrbit, 1.8));
        p.setBrush(kOrbit);
        p.drawPolygon(QPolygonF() << at + along * 7 << at - along * 4 + across * 5
                                  << at - along * 4 - across * 5);
    }
    p.setPen(kOrbit);
    p.drawText(toPage({-0.78, -0.78}) + QPointF(-22, 8), "6");

    // The stone on the summit and its horizontal throw.
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kInk);
    p.drawEllipse(peak + QPointF(0, -4), 3.5, 3.5);
    const QPointF arrowFrom = peak + QPointF(8, -14), arrowTo = peak + QPointF(44, -14);
    p.drawLine(arrowFrom, arrowTo);
    p.drawPolygon(QPolygonF() << arrowTo + QPointF(6, 0) << arrowTo + QPointF(-2, -4)
                              << arrowTo + QPointF(-2, 4));
    QFont italic(kSerif);
    italic.setPixelSize(15);
    italic.setItalic(true);
    p.setFont(italic);
    p.drawText(arrowTo + QPointF(10, 5), "v");
}

void DrawRichText(QPainter& p, QPointF at, double width, const QString& html, int pixelSize) {
    QTextDocument doc;
    QFont font(kSerif);
    font.setPixelSize(pixelSize);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setTextWidth(width);
    doc.setDefaultStyleSheet(
        "p { margin-top: 0px; margin-bottom: 0px; } h3 { font-size: 16px; font-weight: bold; "
        "margin-top: 9px; margin-bottom: 3px; }");
    doc.setHtml(html);
    p.save();
    p.translate(at);
    doc.drawContents(&p);
    p.restore();
}

// The page at `scale` device pixels per page pixel (1, or 2 for screens with
// twice the resolution), laid out in page pixels either way.
QImage DrawPage(int scale) {
    QImage page(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    page.setDevicePixelRatio(scale);
    page.fill(kPaper);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kInk);

    QFont title(kSerif);
    title.setPixelSize(28);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(24, 14, kWidth - 48, 36), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(radedi::InfoTitle));
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(24, 56), QPointF(kWidth - 24, 56));

    DrawThrowPicture(p, QRectF(20, 64, 340, 360));
    DrawRichText(p, {28, 432}, 328, QString::fromUtf8(radedi::InfoCaption), 13);

    DrawRichText(p, {382, 62}, 346, QString::fromUtf8(radedi::InfoColumn), 14);

    // The constants of the simulation, in a framed box across the page.
    const QRectF box(24, 520, kWidth - 48, 106);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(238, 243, 250));
    p.drawRect(box);
    DrawRichText(p, box.topLeft() + QPointF(14, 8), box.width() - 28,
                 QString::fromUtf8(radedi::InfoConstants), 14);
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    return pictures::RunGenerator(argc, argv, [](const QString& dir) {
        // The serif faces the page's text needs, from their font files.
        for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"})
            pictures::LoadFont(QStringLiteral("liberation/LiberationSerif-%1.ttf").arg(face), 12);
        pictures::SaveJpeg(DrawPage(1), dir + "info.jpg", 92);
        pictures::SaveJpeg(DrawPage(2), dir + "info@2x.jpg", 92);
    });
}
