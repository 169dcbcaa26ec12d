/*
 * Copies a view's state without letting two views share one drawing surface, and maps metres to
 * pixels with the scale that ScaleFor derives from the picture's edge.
 */
#include "radedi/view/view_state.h"

namespace radedi {

// The default initialiser binds WorkCanvas to this WorkBitmap before the body runs, so the
// assignment only has to fill in values.
ViewState::ViewState(const ViewState& other) {
    *this = other;
}

ViewState& ViewState::operator=(const ViewState& other) {
    if (this == &other) return *this;
    EarthSize = other.EarthSize;
    PixelsPerMetre = other.PixelsPerMetre;
    DrawInterval = other.DrawInterval;
    ThrottleStep = other.ThrottleStep;
    MarkerPx = other.MarkerPx;
    MarkerPy = other.MarkerPy;
    PrevMarkerPx = other.PrevMarkerPx;
    PrevMarkerPy = other.PrevMarkerPy;
    TrailOn = other.TrailOn;
    WorkBitmap = other.WorkBitmap;
    BackBitmap = other.BackBitmap;
    // WorkCanvas stays on this WorkBitmap and takes the other's pen.
    const plat::Canvas& pen = other.WorkCanvas;
    WorkCanvas.penColor = pen.penColor;
    WorkCanvas.penWidth = pen.penWidth;
    WorkCanvas.penMode = pen.penMode;
    WorkCanvas.brushColor = pen.brushColor;
    WorkCanvas.MoveTo(pen.PenPos().x, pen.PenPos().y);
    WorkCanvas.changed = pen.changed;
    return *this;
}

long double ScaleFor(int size) {
    // Size 360 gives 180 / 6370000, about 0.0000283 pixels per metre.
    return static_cast<long double>(size) / 360.0L * 180.0L / PictureRadius;
}

int PixelColumn(long double x, long double pixelsPerMetre) {
    return plat::SaturatePixel(pixelsPerMetre * x + ViewCentreX);
}

int PixelRow(long double y, int earthSize, long double pixelsPerMetre) {
    // Rows grow downwards, so y is subtracted: at size 360, y = 0 gives row 240 and y = 6370000
    // gives row 60.
    return plat::SaturatePixel(static_cast<long double>(earthSize) / 2.0L + PictureTop -
                               pixelsPerMetre * y);
}

}  // namespace radedi
