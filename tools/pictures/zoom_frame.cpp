#include "tools/pictures/zoom_frame.h"

#include "tools/pictures/title_letters.h"

namespace pictures {
namespace {

constexpr int Size = 280;
constexpr int TitleHeight = 25;
constexpr int Centre = 140;  // the axes cross at (Centre, Centre)
constexpr QRgb Background = qRgb(79, 79, 79);
constexpr QRgb AxisColour = qRgb(198, 198, 198);
constexpr QRgb TickColour = qRgb(197, 197, 197);
constexpr QRgb TitleColour = qRgb(255, 255, 255);
constexpr int TitleLeft = 8, TitleTop = 7;
constexpr int ArrowRows = 14;  // apex at the title bar's edge
constexpr int TickOffsets[] = {27, 55, 83, 111};
constexpr int TickHalfLength = 3;
constexpr int PlanetRadiusSquared = 30;  // 11 pixels across: 5.5 squared, rounded down

void Fill(QImage& img, int left, int top, int right, int bottom, QRgb c) {  // inclusive
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) img.setPixel(x, y, c);
}

void DrawTicks(QImage& img) {
    for (int offset : TickOffsets) {
        for (int x : {Centre - offset, Centre + offset})
            Fill(img, x, Centre - TickHalfLength, x, Centre + TickHalfLength, TickColour);
        for (int y : {Centre - offset, Centre + offset}) {
            if (y < TitleHeight + ArrowRows) continue;  // under the arrowhead
            Fill(img, Centre - TickHalfLength, y, Centre + TickHalfLength, y, TickColour);
        }
    }
}

void DrawAxes(QImage& img) {
    Fill(img, 0, Centre, Size - 1, Centre, AxisColour);
    Fill(img, Centre, TitleHeight, Centre, Size - 1, AxisColour);
    // The arrowhead gains one pixel per row, alternately on the left and on
    // the right of the axis, from 1 pixel at its apex to 14 at its base.
    for (int width = 1; width <= ArrowRows; ++width) {
        const int left = Centre - width / 2;
        const int row = TitleHeight + width - 1;
        Fill(img, left, row, left + width - 1, row, AxisColour);
    }
}

void DrawPlanet(QImage& img, QRgb colour) {
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx)
            if (dx * dx + dy * dy <= PlanetRadiusSquared)
                img.setPixel(Centre + dx, Centre + dy, colour);
}

}  // namespace

ZoomFrame DrawZoomFrame(const ZoomFrameStyle& style) {
    ZoomFrame frame{QImage(Size, Size, QImage::Format_RGB32), QRect()};
    QImage& img = frame.picture;
    Fill(img, 0, 0, Size - 1, TitleHeight - 1, style.titleBar);
    Fill(img, 0, TitleHeight, Size - 1, Size - 1, Background);
    frame.titleInk = DrawTitleWord(img, style.name, TitleLeft, TitleTop, TitleColour);
    DrawTicks(img);
    DrawAxes(img);  // over the ticks, so the axes run through unbroken
    DrawPlanet(img, style.planet);
    return frame;
}

}  // namespace pictures
