#pragma once
// Whether a probe far from Mars can still come near it: its Sun-only ellipse
// followed day by day against the planet. Far from Mars the planet's pull
// moves the probe by some tens of thousands of km over a year, so the margin
// below makes the answer a safe bound for the model's flight too.
#include "tramonta/model/mission_state.h"

namespace tramonta {

// True when the probe of `m`, on its orbit about the Sun from the clock on
// to `untilJD`, stays farther than `distance` from Mars all that time.
bool StaysFarFromMars(const MissionState& m, double untilJD, long double distance);

}  // namespace tramonta
