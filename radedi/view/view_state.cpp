#include "radedi/view/view_state.h"

namespace radedi {

int EarthSize;
long double PixelsPerMetre;
int DrawInterval;
double ThrottleStep;
int MarkerPx, MarkerPy;
int PrevMarkerPx, PrevMarkerPy;
bool TrailOn;
plat::Bitmap WorkBitmap;
plat::Bitmap BackBitmap;
plat::Canvas WorkCanvas{WorkBitmap};

void ResetViewState() {
    EarthSize = 0;
    PixelsPerMetre = 0.0L;
    DrawInterval = 0;
    ThrottleStep = 0.0;
    MarkerPx = MarkerPy = PrevMarkerPx = PrevMarkerPy = 0;
    TrailOn = false;
    WorkBitmap = plat::Bitmap();
    BackBitmap = plat::Bitmap();
    WorkCanvas = plat::Canvas(WorkBitmap);
}

long double ScaleFor(int size) {
    return static_cast<long double>(size) / 360.0L * 180.0L / PictureRadius;
}

int PixelColumn(long double x) {
    return plat::SaturatePixel(PixelsPerMetre * x + ViewCentreX);
}

int PixelRow(long double y) {
    return plat::SaturatePixel(static_cast<long double>(EarthSize) / 2.0L + PictureTop -
                               PixelsPerMetre * y);
}

}  // namespace radedi
