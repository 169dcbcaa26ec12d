#pragma once
// The probe's motion: one frame of 108 s in 27 sub-steps of 4 s under the
// gravity of the Sun, the Earth and Mars, held fixed for the frame.

#include "tramonta/model/mission_state.h"

namespace tramonta {

inline constexpr ExtendedReal SubStepSeconds = 4;
// Metres per unit of the distance readouts (millions of kilometres).
inline constexpr ExtendedReal ReadoutMetres = 1e9L;

// Advances ProbeX, ProbeY, ProbeVX, ProbeVY by one frame (semi-implicit
// Euler).
void IntegrateProbeFrame(MissionState& m);

// The probe's speed and its distance to a body, as the readouts show them.
ExtendedReal ProbeSpeed(const MissionState& m);
ExtendedReal ProbeDistance(const MissionState& m, Body body);

}  // namespace tramonta
