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

// The state of the drawing area: one object, owned by the window. The
// members start at their program-start values (no pictures): a reset is
// `view = ViewState{}`, a snapshot is a copy.
struct ViewState {
    int EarthSize = 0;
    long double PixelsPerMetre = 0.0L;
    int DrawInterval = 0;
    double ThrottleStep = 0.0;
    int MarkerPx = 0, MarkerPy = 0;          // marker drawn last
    int PrevMarkerPx = 0, PrevMarkerPy = 0;  // marker to erase at the next drawing
    bool TrailOn = false;
    plat::Bitmap WorkBitmap;              // background, trail and marker
    plat::Bitmap BackBitmap;              // the clean background of the last snapshot
    plat::Canvas WorkCanvas{WorkBitmap};  // the drawing surface of WorkBitmap; keeps its pen

    ViewState() = default;
    // A copy's WorkCanvas draws on the copy's own WorkBitmap with the
    // original's pen; a canvas copied member by member would go on drawing
    // on the original's picture.
    ViewState(const ViewState& other);
    ViewState& operator=(const ViewState& other);
};

// The scale for an Earth picture of `size` pixels: the picture's radius of
// size / 2 pixels stands for PictureRadius.
long double ScaleFor(int size);

// Pixel column and row of the point (x, y) in metres at the scale
// `pixelsPerMetre` with an Earth picture of `earthSize` pixels, rounded half
// to even; far-away points saturate.
int PixelColumn(long double x, long double pixelsPerMetre);
int PixelRow(long double y, int earthSize, long double pixelsPerMetre);

}  // namespace radedi
