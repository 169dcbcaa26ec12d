/*
 * Holds pixel positions, a zoom scale and two zoom flags at namespace level, with one function
 * zeroing them.
 */
#include "tramonta/view/view_state.h"

namespace tramonta {

int EarthPx, EarthPy, MarsPx, MarsPy;
int ProbePx, ProbePy;
int ZoomScale;
unsigned char MarsZoomOn;
unsigned char EarthZoomOn;

void ResetViewState() {
    EarthPx = EarthPy = MarsPx = MarsPy = 0;
    ProbePx = ProbePy = 0;
    ZoomScale = 0;
    MarsZoomOn = EarthZoomOn = 0;
}

}  // namespace tramonta
