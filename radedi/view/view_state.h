#pragma once
// The state of the drawing area: zoom level and scale, the marker pixels,
// the trail switch and the two off-screen pictures, with the mapping from
// the throw's metres to pixels of the paint box. No toolkit.
#include "platform/raster.h"

namespace radedi {

inline constexpr long double PictureRadius =
    6370000.0L;                          // m, the radius the picture's disc stands for
inline constexpr int ViewCentreX = 320;  // column of the Earth's centre
inline constexpr int PictureTop = 60;    // row of the Earth picture's top edge
inline constexpr int ViewWidth = 640, ViewHeight = 680;  // the paint box and the two pictures

// One row of the zoom table.
struct ZoomLevel {
    int earthSize;     // pixels, edge of the Earth picture
    int drawInterval;  // steps between two marker drawings
    double throttleStep;
};
// RadioButton3 (largest Earth) to RadioButton7 (smallest), in that order.
inline constexpr ZoomLevel ZoomLevels[5] = {
    {360, 40, 0.001}, {180, 80, 0.002}, {90, 160, 0.004}, {45, 300, 0.008}, {20, 600, 0.016}};

extern int EarthSize;
extern long double PixelsPerMetre;
extern int DrawInterval;
extern double ThrottleStep;
extern int MarkerPx, MarkerPy;          // marker drawn last
extern int PrevMarkerPx, PrevMarkerPy;  // marker to erase at the next drawing
extern bool TrailOn;
extern plat::Bitmap WorkBitmap;  // background, trail and marker
extern plat::Bitmap BackBitmap;  // the clean background of the last snapshot
extern plat::Canvas WorkCanvas;  // the drawing surface of WorkBitmap; keeps its pen

// Puts every variable of the view to its program-start value (no pictures).
void ResetViewState();

// The scale for an Earth picture of `size` pixels: the picture's radius of
// size / 2 pixels stands for PictureRadius.
long double ScaleFor(int size);

// Pixel column and row of the point (x, y) in metres at the current scale,
// rounded half to even; far-away points saturate.
int PixelColumn(long double x);
int PixelRow(long double y);

}  // namespace radedi
